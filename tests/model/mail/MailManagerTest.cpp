/*
 * Checks that the opened index stays on its mail when mails are deleted.
 */
#include "model/mail/MailManager.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

TEST(MailManager, TheOpenedIndexFollowsItsMail) {
  // With mail 2 open, deleting mail 0 moves the index to 1 and deleting mail 2 itself gives -1.
  // Index 4 lies past the four mails, so opening or deleting it changes nothing.
  const struct {
    int deleted, openedIndex;
    std::size_t left;
  } cases[] = {{0, 1, 3}, {2, -1, 3}, {3, 2, 3}, {4, 2, 4}, {-1, 2, 4}};
  for (const auto& c : cases) {
    MailManager inbox;
    inbox.LoadMails();
    inbox.LoadMails();
    inbox.Open(2);
    inbox.Open(4);
    inbox.Delete(c.deleted);
    EXPECT_EQ(inbox.openedIndex, c.openedIndex) << c.deleted;
    EXPECT_EQ(inbox.mails.size(), c.left) << c.deleted;
    EXPECT_TRUE(c.openedIndex < 0 || inbox.Find(c.openedIndex)->isOpened) << c.deleted;
  }
}

}  // namespace
}  // namespace fm
