// The consent panel: five sub-panels that slide sideways into each other's place.
#pragma once

#include "engine/resources/TemplateFields.h"
#include "engine/ui/Button.h"
#include "framework/consent/GDPRData.h"

namespace fm {

class GDPRPrefab final : public Component {
 public:
  void OnAwake() override;
  // Keeps the sub-panels as wide as the canvas's reference, scaled down to a narrower screen, and out of the band at
  // the top where the screen is short.
  void Arrange() override;

  // Outside an affected area this only opens the privacy policy.
  void Show(GDPRPopupShowSource source);
  // Opens the panel wherever the player is.
  void Ask(GDPRPopupShowSource source);

  void OnAcceptPressed() { OnClosePressed(); }
  void OnClosePressed();
  void UI_SocialSwitchPressed(bool enabled);
  void UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled);
  void UI_DataSettingConfirmPressed();
  void UI_HyperlinkPressed(const std::string& url);

  void ANIM_PlayAnimPanelIntroToPanelDetail() { Slide(PanelIntroduction, PanelDetail, false); }
  void ANIM_PlayAnimPanelDetailToPanelDataSetting() { Slide(PanelDetail, PanelDataSetting, false); }
  void ANIM_PlayAnimPanelDataSettingToPanelDataLimited() { Slide(PanelDataSetting, PanelDataLimited, false); }
  void ANIM_PlayAnimPanelDataLimitedToPanelDataSetting() { Slide(PanelDataLimited, PanelDataSetting, true); }
  void ANIM_PlayAnimPanelWarningToPanelPanelDataSetting() { Slide(PanelWarningButton, PanelDataSetting, true); }

  void UpdateSocialSwitch(bool enabled);
  void UpdateOthersSwitch(bool enabled);
  void HideAllPanels();
  Routine MovePanels(Handle<Node> panelfrom, Handle<Node> panelto, bool moveToRight);

  Handle<Node> PanelsRoot;
  Handle<Node> PanelIntroduction;
  Handle<Node> PanelDetail;
  Handle<Node> PanelDataSetting;
  Handle<Node> PanelDataLimited;
  Handle<Node> PanelWarningButton;
  // Each state of a switch is a button that asks for the other.
  Handle<Button> SocialOn;
  Handle<Button> SocialOff;
  Handle<Button> OthersOn;
  Handle<Button> OthersOff;
  std::vector<Handle<Button>> acceptButtons;
  std::vector<Handle<Button>> closeButtons;
  std::vector<Handle<Button>> policyButtons;
  Handle<Button> detailButton;
  Handle<Button> detailSettingButton;
  Handle<Button> confirmButton;
  Handle<Button> limitedBackButton;
  Handle<Button> warningSettingButton;
  // How much of the top of the screen a sub-panel leaves free, in the panel's own units: the title screen shows its
  // logo there while the game waits for the player's answer. A sub-panel that would reach into it moves down, as far
  // as the bottom of the screen lets it.
  float clearAtTop = 0;
  TEMPLATE_FIELDS(PanelsRoot, PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton,
                  SocialOn, SocialOff, OthersOn, OthersOff, acceptButtons, closeButtons, policyButtons, detailButton,
                  detailSettingButton, confirmButton, limitedBackButton, warningSettingButton, clearAtTop)

  bool isAnimating = false;
  // As the player has set them on the panel; they are stored when it closes.
  bool analytics = true;
  bool support = true;
  bool advertising = true;
  bool facebook = true;

 private:
  // Starts over from the stored flags, with every sub-panel hidden.
  void TakeStoredFlags();
  void KeepTopClear();
  void Slide(Handle<Node> from, Handle<Node> to, bool moveToRight);

  RoutineHandle slide_;
};

}  // namespace fm
