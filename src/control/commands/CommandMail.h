// Reading the inbox, and taking its rewards.
#pragma once

namespace fm {

class CommandController;

namespace CommandMail {

void ClickMailOpen(CommandController& cc, int mailIndex);
void ClickMailClaim(CommandController& cc, int mailIndex);
// Both look only at the mails that have not been opened.
bool CanTakeAll(CommandController& cc);
void ClickMailTakeAll(CommandController& cc);
void ClickMailDelete(CommandController& cc, int mailIndex);

}  // namespace CommandMail

}  // namespace fm
