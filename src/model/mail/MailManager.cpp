/*
 * Keeps the inbox as a plain list addressed by index, with Find as the range check that the other
 * index methods go through.
 */
#include "model/mail/MailManager.h"

namespace fm {

void MailManager::LoadMails() {
  mails.push_back(MailData::ShortExample());
  mails.push_back(MailData::LongExample());
}

MailData* MailManager::Find(int index) {
  return index >= 0 && index < std::ssize(mails) ? &mails[static_cast<std::size_t>(index)] : nullptr;
}

void MailManager::Open(int index) {
  MailData* mail = Find(index);
  if (!mail) return;
  openedIndex = index;
  mail->isOpened = true;
}

void MailManager::Claim(int index) {
  if (MailData* mail = Find(index)) mail->rewardClaimed = true;
}

void MailManager::Delete(int index) {
  if (!Find(index)) return;
  mails.erase(mails.begin() + index);
  if (index == openedIndex) {
    openedIndex = kNoneOpened;
  } else if (index < openedIndex) {
    // Later mails move up by one: with mail 3 open, deleting mail 1 makes it 2.
    --openedIndex;
  }
}

}  // namespace fm
