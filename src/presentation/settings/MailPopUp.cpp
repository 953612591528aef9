/*
 * Keeps the inbox list and the opened-mail panel in step with the player's mail manager. Mail and
 * language events both lead to OnMailChanged, which redraws panel and list. It skips an inactive
 * pop-up, so Show refreshes before it opens.
 */
#include "presentation/settings/MailPopUp.h"

#include "control/commands/CommandMail.h"
#include "engine/text/Format.h"
#include "model/text/TranslationData.h"
#include "model/util/ViewUtility.h"
#include "presentation/SpawnManager.h"
#include "presentation/settings/MailRowSelector.h"

namespace fm {

using namespace ViewUtility;

void MailPopUp::Init(CommandController& controller) {
  InitPopUp(controller, "MailPopUp");
  cc->OnMailChanged.AddListener([this] { OnMailChanged(); });
  cc->OnLanguageChanged.AddListener([this] { OnMailChanged(); });
  RunOnClick(*takeAllButton, CommandMail::ClickMailTakeAll);
  CloseOnClick(*closeButton);
  OnClick(*oneMailPanel->backButton, [this] { ClickCloseOneMail(); });
  ClickCloseOneMail();
}

void MailPopUp::Show() {
  RefreshText();
  popup.Open();
}

void MailPopUp::ClickCloseOneMail() {
  ActiveState(*oneMailPanel, false);
}

void MailPopUp::OnMailChanged() {
  if (!GetNode().ActiveSelf()) return;
  MailManager& inbox = cc->player.mailManager;
  // When openedIndex no longer finds a mail, the panel closes instead of showing a stale one.
  inbox.Find(inbox.openedIndex) ? oneMailPanel->Show(*cc, inbox.openedIndex) : ClickCloseOneMail();
  RefreshText();
}

void MailPopUp::RefreshText() {
  const int count = static_cast<int>(cc->player.mailManager.mails.size());
  SetText(*inboxTitleLabel, Texts().INBOX);
  SetText(*totalInboxCounterText, ToText(count));
  ActiveState(*emptyInbox, count == 0);
  SetInteract(*takeAllButton, CommandMail::CanTakeAll(*cc));

  Spawner().SpawnMailRowSelector(*content, rows, count);
  for (int i = 0; i < count; ++i) rows[i]->Show(*cc, i);
  // With 3 mails and 5 rows, rows 0 to 2 are filled and rows 3 and 4 hidden; a row's own Show
  // turns it on again.
  for (int i = count; i < std::ssize(rows); ++i) ActiveState(*rows[i], false);
}

}  // namespace fm
