/*
 * Ties the class names that templates use to the C++ types behind them. One call of
 * RegisterPresenters goes through the presenters folder by folder, in groups that follow the
 * includes: frame, caretakers, fame, bonus, shop and settings. Nothing is built here; the types
 * are only made known, and ScreenBuilder later clones the templates and asks for these classes. A
 * new presenter that a template names needs its header above and a line in its group.
 */
#include "presentation/RegisterPresenters.h"

#include "engine/resources/Template.h"
#include "presentation/bonus/BusinessMilestoneTrophy.h"
#include "presentation/bonus/BusinessMilestonesPopUp.h"
#include "presentation/bonus/BusinessStatWidget.h"
#include "presentation/bonus/Confetti.h"
#include "presentation/bonus/FlyingItemRewardPopUp.h"
#include "presentation/bonus/FlyingItemWidget.h"
#include "presentation/bonus/FrenzyAgainPopUp.h"
#include "presentation/bonus/FrenzyLateNotifPopUp.h"
#include "presentation/bonus/FrenzyModePopUp.h"
#include "presentation/bonus/LeaderBoardRow.h"
#include "presentation/bonus/MileStatPage.h"
#include "presentation/bonus/MilestoneBuffQueue.h"
#include "presentation/bonus/MilestonePanel.h"
#include "presentation/bonus/MissionDot.h"
#include "presentation/bonus/OfflineEarningPopUp.h"
#include "presentation/bonus/SpinWheelPage.h"
#include "presentation/bonus/SpinWheelRewardPopUp.h"
#include "presentation/bonus/VideoJukeboxPage.h"
#include "presentation/caretakers/CaretakerDetails.h"
#include "presentation/caretakers/CaretakerPopup.h"
#include "presentation/caretakers/CaretakerSelector.h"
#include "presentation/caretakers/SellCaretakerInfo.h"
#include "presentation/caretakers/SellCaretakerPopup.h"
#include "presentation/fame/ChooseFameItemPopup.h"
#include "presentation/fame/CongratzHardResetPopUp.h"
#include "presentation/fame/CraftFameItemWarningPopUp.h"
#include "presentation/fame/FameItemPanel.h"
#include "presentation/fame/FameItemRerollOfferPopUp.h"
#include "presentation/fame/FameItemSelector.h"
#include "presentation/fame/FameItemSkill.h"
#include "presentation/fame/FamePrestigePage.h"
#include "presentation/fame/PrestigeAdConfirmationPopUp.h"
#include "presentation/fame/PrestigeConfirmationPopUp.h"
#include "presentation/fame/PrestigePanel.h"
#include "presentation/fame/PrestigeRequirementPopUp.h"
#include "presentation/frame/BottomHud.h"
#include "presentation/frame/BottomHudButtonCover.h"
#include "presentation/frame/BusinessWidget.h"
#include "presentation/frame/BusinessWidgetScrollRectHandler.h"
#include "presentation/frame/ButtonTappedHandler.h"
#include "presentation/frame/CaretakerFigure.h"
#include "presentation/frame/ConnectCanvas.h"
#include "presentation/frame/LoaderCanvas.h"
#include "presentation/frame/MovingStripes.h"
#include "presentation/frame/Pulse.h"
#include "presentation/frame/SplashScreenCanvas.h"
#include "presentation/frame/TopHud.h"
#include "presentation/frame/UpgradeAllMissionIcon.h"
#include "presentation/frame/Visitor.h"
#include "presentation/frame/ZoneContent.h"
#include "presentation/settings/ExitGamePopUp.h"
#include "presentation/settings/LanguagePopUp.h"
#include "presentation/settings/LanguageWidget.h"
#include "presentation/settings/MailOnePanel.h"
#include "presentation/settings/MailPopUp.h"
#include "presentation/settings/MailRowSelector.h"
#include "presentation/settings/NoInternetPopUp.h"
#include "presentation/settings/SettingsPopUp.h"
#include "presentation/settings/TutorialPopUp.h"
#include "presentation/shop/BoosterConfirmationPopup.h"
#include "presentation/shop/BoosterItemWidget.h"
#include "presentation/shop/BoosterOfferingWidget.h"
#include "presentation/shop/BuyCrystalPanel.h"
#include "presentation/shop/BuyCrystalSelector.h"
#include "presentation/shop/OfferingPopUp.h"
#include "presentation/shop/PowerUpShopPage.h"

// The # operator turns the argument into text exactly as it is spelled, so REGISTER(TopHud)
// becomes RegisterComponent<TopHud>("TopHud"), without the namespace. Renaming a class therefore
// changes the registered name as well, and the templates that use the old name have to follow.
#define REGISTER(Type) RegisterComponent<Type>(#Type)

namespace fm {

void RegisterPresenters() {
  // The string is the class name, which can differ from the name of the template: ScreenBuilder
  // loads this presenter from "BottomHUD", and TopHud from "TopHUD". Matching the two spellings
  // here would break the lookup by class name.
  REGISTER(BottomHud);
  REGISTER(BottomHudButtonCover);
  // One registration serves any number of clones. ScreenBuilder makes a BusinessWidget for each
  // business from a single template.
  REGISTER(BusinessWidget);
  REGISTER(BusinessWidgetScrollRectHandler);
  REGISTER(ButtonTappedHandler);
  REGISTER(CaretakerFigure);
  REGISTER(ConnectCanvas);
  REGISTER(LoaderCanvas);
  REGISTER(MovingStripes);
  REGISTER(Pulse);
  REGISTER(SplashScreenCanvas);
  REGISTER(TopHud);
  REGISTER(UpgradeAllMissionIcon);
  REGISTER(Visitor);
  REGISTER(ZoneContent);

  REGISTER(CaretakerDetails);
  REGISTER(CaretakerPopup);
  // This class is used outside the caretaker screens too: the shop clones
  // "CaretakerSelectorSpecial" and takes this component from it.
  REGISTER(CaretakerSelector);
  REGISTER(SellCaretakerInfo);
  REGISTER(SellCaretakerPopup);

  REGISTER(ChooseFameItemPopup);
  REGISTER(CongratzHardResetPopUp);
  REGISTER(CraftFameItemWarningPopUp);
  REGISTER(FameItemPanel);
  // The class is spelled with PopUp while its template is "FameItemRerollOfferPopup", so take care
  // which of the two a string means.
  REGISTER(FameItemRerollOfferPopUp);
  REGISTER(FameItemSelector);
  REGISTER(FameItemSkill);
  REGISTER(FamePrestigePage);
  REGISTER(PrestigeAdConfirmationPopUp);
  REGISTER(PrestigeConfirmationPopUp);
  REGISTER(PrestigePanel);
  REGISTER(PrestigeRequirementPopUp);

  REGISTER(BusinessMilestoneTrophy);
  REGISTER(BusinessMilestonesPopUp);
  REGISTER(BusinessStatWidget);
  REGISTER(Confetti);
  REGISTER(FlyingItemRewardPopUp);
  REGISTER(FlyingItemWidget);
  REGISTER(FrenzyAgainPopUp);
  REGISTER(FrenzyLateNotifPopUp);
  REGISTER(FrenzyModePopUp);
  REGISTER(LeaderBoardRow);
  // LeaderboardPanel, MilestoneProgressBar and StatisticsPanel have no header of their own among
  // the includes. They are declared in one of the other headers, so removing an include that looks
  // unneeded can break these lines.
  REGISTER(LeaderboardPanel);
  REGISTER(MileStatPage);
  REGISTER(MilestoneBuffQueue);
  REGISTER(MilestonePanel);
  REGISTER(MilestoneProgressBar);
  REGISTER(MissionDot);
  REGISTER(OfflineEarningPopUp);
  REGISTER(SpinWheelPage);
  REGISTER(SpinWheelRewardPopUp);
  REGISTER(StatisticsPanel);
  REGISTER(VideoJukeboxPage);

  // Here it is the class that ends in Popup and the template that ends in PopUp. The names are
  // kept as they are, since both sides are matched by text.
  REGISTER(BoosterConfirmationPopup);
  REGISTER(BoosterItemWidget);
  REGISTER(BoosterOfferingWidget);
  REGISTER(BuyCrystalPanel);
  REGISTER(BuyCrystalSelector);
  REGISTER(OfferingPopUp);
  REGISTER(PowerUpShopPage);

  REGISTER(ExitGamePopUp);
  REGISTER(LanguagePopUp);
  // Cloned once for each language code, from the template that ScreenBuilder keeps for the
  // purpose.
  REGISTER(LanguageWidget);
  REGISTER(MailOnePanel);
  REGISTER(MailPopUp);
  REGISTER(MailRowSelector);
  REGISTER(NoInternetPopUp);
  REGISTER(SettingsPopUp);
  REGISTER(TutorialPopUp);
}

}  // namespace fm
