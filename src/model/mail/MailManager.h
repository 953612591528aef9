// The inbox of the running game. An index that names no mail is ignored.
#pragma once

#include <vector>

#include "model/mail/MailData.h"

namespace fm {

class MailManager {
 public:
  static constexpr int kNoneOpened = -1;

  void LoadMails();
  // Valid until the list changes.
  MailData* Find(int index);
  void Open(int index);
  void Claim(int index);
  // openedIndex follows its mail.
  void Delete(int index);

  // Oldest first.
  std::vector<MailData> mails;
  int openedIndex = kNoneOpened;
};

}  // namespace fm
