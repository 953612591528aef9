/*
 * Runs the consent pop-up: its sub-panels, its switches and the slides between them. Show and Ask
 * copy the manager's flags into the panel, and the switches change only these copies. Closing
 * hands them back through SaveGDPR, which during the boot also starts the game. Slides run as a
 * routine guarded by isAnimating, and opening the pop-up stops one that is under way. Arrange fits
 * the whole to its canvas and then lowers the sub-panels where the top must stay clear.
 */
#include "framework/consent/GDPRPrefab.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/KEP.h"
#include "framework/config/AppConfig.h"
#include "framework/consent/GDPRManager.h"

namespace fm {

namespace {

constexpr float kSlideSeconds = 0.25f;

// What a sub-panel shows, in its own coordinates: its frames and what pokes out of them, like a title plate.
Rect Content(const Node& panel) {
  const Rect area = panel.LocalRect();
  // Starts as a point in the middle, so a panel without children yields an empty rectangle there.
  Rect content{area.Center(), area.Center()};
  const auto take = [&](const Rect& rect) {
    content = {{std::min(content.min.x, rect.min.x), std::min(content.min.y, rect.min.y)},
               {std::max(content.max.x, rect.max.x), std::max(content.max.y, rect.max.y)}};
  };
  // Two levels are measured, and nothing deeper. Frames count even when inactive, their parts only
  // when active.
  for (int i = 0; i < panel.ChildCount(); ++i) {
    const Node& frame = panel.Child(i);
    const Rect frameRect = frame.RectWithin(area);
    const Transform toPanel = frame.TransformWithin(area);
    take(toPanel.Bounds(frameRect));
    for (int j = 0; j < frame.ChildCount(); ++j) {
      const Node& part = frame.Child(j);
      // Reads from right to left: from the part to its frame, then from the frame to the panel.
      if (part.ActiveSelf()) take((toPanel * part.TransformWithin(frameRect)).Bounds(part.RectWithin(frameRect)));
    }
  }
  return content;
}

}  // namespace

void GDPRPrefab::OnAwake() {
  const auto bind = [](Button* button, Action handler) { button->onClick.AddListener(std::move(handler)); };

  for (Button* button : acceptButtons) bind(button, [this] { OnAcceptPressed(); });
  for (Button* button : closeButtons) bind(button, [this] { OnClosePressed(); });
  for (Button* button : policyButtons) {
    // The link is looked up at the press, so it is the one that AppConfig holds then.
    bind(button, [this] { UI_HyperlinkPressed(AppConfig::Instance().GetPrivacyPolicyLink()); });
  }
  // The On button is the one visible while the switch is on, so pressing it turns the switch off,
  // and the other way round.
  bind(SocialOn, [this] { UI_SocialSwitchPressed(false); });
  bind(SocialOff, [this] { UI_SocialSwitchPressed(true); });
  bind(OthersOn, [this] { UI_AnalyticsAdvertisingSupportSwitchPressed(false); });
  bind(OthersOff, [this] { UI_AnalyticsAdvertisingSupportSwitchPressed(true); });
  bind(detailButton, [this] { ANIM_PlayAnimPanelIntroToPanelDetail(); });
  bind(detailSettingButton, [this] { ANIM_PlayAnimPanelDetailToPanelDataSetting(); });
  bind(confirmButton, [this] { UI_DataSettingConfirmPressed(); });
  bind(limitedBackButton, [this] { ANIM_PlayAnimPanelDataLimitedToPanelDataSetting(); });
  bind(warningSettingButton, [this] { ANIM_PlayAnimPanelWarningToPanelPanelDataSetting(); });
}

// A canvas that is matched by height is narrower than its reference on a tall phone, and the pop-up frames inside would
// run past its sides. The game's own pop-ups stand on a canvas matched by width there, so the panel is laid out at the
// reference width and scaled down to the screen, and comes out as wide as theirs. It still covers the whole canvas.
void GDPRPrefab::Arrange() {
  Node& node = GetNode();
  const Node* parent = node.Parent();
  const Canvas* canvas = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
  if (!canvas) return;
  const Vec2 room = parent->Size();
  const float referenceWidth = canvas->ReferenceResolution().x;
  // An empty or wide enough parent keeps a scale of 1, which also keeps the division below from
  // meeting a 0.
  const float scale = room.x > 0 && room.x < referenceWidth ? room.x / referenceWidth : 1;
  // How far the panel reaches past each side before scaling. With 900 units of room and a
  // reference of 1080, the scale is 0.833 and this is 90 in width: 900 + 2 * 90 = 1080, which
  // scales back to 900.
  const Vec2 beyond = room * (1 / scale - 1) * 0.5f;
  node.SetAnchors({0, 0}, {1, 1});
  node.SetPivot({0.5f, 0.5f});
  node.SetOffsets(beyond * -1, beyond);
  node.SetLocalScale({scale, scale});
  KeepTopClear();
}

// Only the height changes: a slide moves the sub-panels sideways.
void GDPRPrefab::KeepTopClear() {
  for (Node* panel : {PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton}) {
    const Rect area = panel->LocalRect();
    const Rect content = Content(*panel);
    // The free space below the content. It is held at 0 or more because std::clamp needs an upper
    // bound that is not below its lower one.
    const float room = std::max(content.min.y - area.min.y, 0.0f);
    // With clearAtTop at 100 and 40 already free above the content, the panel goes down by 60, or
    // by 50 if only 50 are free below.
    const float down = std::clamp(clearAtTop - (area.max.y - content.max.y), 0.0f, room);
    // The height is set and not added to, so a repeated call does not lower the panel further.
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, -down});
  }
}

void GDPRPrefab::Show(GDPRPopupShowSource source) {
  // Outside an affected area there are no choices to show, so the policy page opens instead.
  if (KEP::GDPR()->data.affectedArea) return Ask(source);
  TakeStoredFlags();
  UI_HyperlinkPressed(AppConfig::Instance().GetPrivacyPolicyLink());
}

// GDPRManager calls this directly for a damaged record: affectedArea is still false then, and Show
// would only open the policy.
void GDPRPrefab::Ask(GDPRPopupShowSource source) {
  // Has to come first, since it hides all the sub-panels, and the source then turns on one.
  TakeStoredFlags();
  PanelIntroduction->SetActive(source == GDPRPopupShowSource::Initialize);
  PanelDataSetting->SetActive(source == GDPRPopupShowSource::ButtonSetting);
  PanelWarningButton->SetActive(source == GDPRPopupShowSource::ButtonWarning);
  PanelsRoot->SetActive(true);
  // The game's own screens were added to the canvas after this one.
  GetNode().SetAsLastSibling();
}

void GDPRPrefab::TakeStoredFlags() {
  slide_.Stop();
  // A stopped routine never reaches its own reset, and with the flag left on, Slide would refuse
  // all later slides.
  isAnimating = false;

  const GDPRData& data = KEP::GDPR()->data;
  analytics = data.analyticsEnabled;
  support = data.supportEnabled;
  advertising = data.advertisingEnabled;
  facebook = data.facebookEnabled;
  UpdateSocialSwitch(facebook);
  // One switch stands for three flags; it shows the analytics one, and a press sets all three
  // alike.
  UpdateOthersSwitch(analytics);
  HideAllPanels();
}

void GDPRPrefab::OnClosePressed() {
  KEP::GDPR()->SaveGDPR(analytics, support, advertising, facebook);
  PanelsRoot->SetActive(false);
}

void GDPRPrefab::UI_SocialSwitchPressed(bool enabled) {
  facebook = enabled;
  UpdateSocialSwitch(enabled);
}

void GDPRPrefab::UI_AnalyticsAdvertisingSupportSwitchPressed(bool enabled) {
  analytics = advertising = support = enabled;
  UpdateOthersSwitch(enabled);
}

void GDPRPrefab::UI_DataSettingConfirmPressed() {
  // With everything allowed this saves and closes. Otherwise the limited panel comes next, and
  // nothing is saved yet.
  if (analytics && support && advertising && facebook) {
    OnClosePressed();
  } else {
    ANIM_PlayAnimPanelDataSettingToPanelDataLimited();
  }
}

void GDPRPrefab::UI_HyperlinkPressed(const std::string& url) {
  Engine::Get().OpenUrl(url);
}

void GDPRPrefab::UpdateSocialSwitch(bool enabled) {
  SocialOn->GetNode().SetActive(enabled);
  SocialOff->GetNode().SetActive(!enabled);
}

void GDPRPrefab::UpdateOthersSwitch(bool enabled) {
  OthersOn->GetNode().SetActive(enabled);
  OthersOff->GetNode().SetActive(!enabled);
}

void GDPRPrefab::HideAllPanels() {
  // Only x is reset, because y holds the shift from KeepTopClear.
  for (Node* panel : {PanelIntroduction, PanelDetail, PanelDataSetting, PanelDataLimited, PanelWarningButton}) {
    panel->SetActive(false);
    // Back to where the panels rest, in case a slide was cut short.
    panel->SetAnchoredPosition({0, panel->AnchoredPosition().y});
  }
}

void GDPRPrefab::Slide(Handle<Node> from, Handle<Node> to, bool moveToRight) {
  if (!isAnimating) slide_ = StartRoutine(MovePanels(from, to, moveToRight));
}

Routine GDPRPrefab::MovePanels(Handle<Node> panelfrom, Handle<Node> panelto, bool moveToRight) {
  isAnimating = true;
  // Also returns both panels to x = 0, so the positions read below are where they rest.
  HideAllPanels();
  panelfrom->SetActive(true);
  panelto->SetActive(true);

  const float length = panelfrom->Size().x;
  const Vec2 direction{moveToRight ? 1.0f : -1.0f, 0};
  const Vec2 fromStart = panelfrom->AnchoredPosition();
  const Vec2 toRest = panelto->AnchoredPosition();
  // A width of 0 skips the loop, and the panels swap at once.
  for (float travelled = 0; travelled < length;) {
    // The step grows with the width, so the duration stays the same: at 800 units and 0.05 seconds
    // a frame it is 160, which makes five steps. The min lets the last one end exactly at the full
    // length.
    travelled = std::min(length, travelled + Engine::Get().DeltaTime() * length / kSlideSeconds);
    panelfrom->SetAnchoredPosition(fromStart + direction * travelled);
    // Moving left over 800 units, the new panel starts out at +800 and stands at +640 after a step
    // of 160, while the old one is at -160.
    panelto->SetAnchoredPosition(toRest - direction * (length - travelled));
    co_await NextFrame{};
  }

  panelfrom->SetActive(false);
  // Put back while hidden; panelto needs no such step, as it reached its rest when travelled
  // became length.
  panelfrom->SetAnchoredPosition(fromStart);
  isAnimating = false;
}

}  // namespace fm
