// Reading the inbox, and taking its rewards.
#pragma once

namespace fm {

class CommandController;

namespace CommandMail {

void ClickMailOpen(CommandController& cc, int mailIndex);
void ClickMailClaim(CommandController& cc, int mailIndex);
// Of the mails that have not been opened.
void ClickMailTakeAll(CommandController& cc);
void ClickMailDelete(CommandController& cc, int mailIndex);

}  // namespace CommandMail

}  // namespace fm
