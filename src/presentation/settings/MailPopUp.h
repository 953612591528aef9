// The inbox. Every change goes through CommandMail, and the pop-up redraws from the event that it raises.
#pragma once

#include "presentation/Presenter.h"
#include "presentation/settings/MailOnePanel.h"

namespace fm {

class MailRowSelector;

class MailPopUp final : public PopUp {
 public:
  void Init(CommandController& controller);
  void Show();
  // The mail stays the opened one, so the next change shows it again.
  void ClickCloseOneMail();
  void OnMailChanged();
  void RefreshText() override;

  Handle<Button> closeButton, takeAllButton;
  Handle<Label> inboxTitleLabel, totalInboxCounterText;
  Handle<Node> content, emptyInbox;
  Handle<MailOnePanel> oneMailPanel;
  TEMPLATE_FIELDS(closeButton, takeAllButton, inboxTitleLabel, totalInboxCounterText, content, emptyInbox, oneMailPanel)

 private:
  // Only ever grows; the rows past the last mail are hidden.
  std::vector<Handle<MailRowSelector>> rows;
};

}  // namespace fm
