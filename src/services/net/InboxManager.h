// The player's inbox on the backend. Each action on a message is stored before it is reported, so that one whose report
// fails goes out again with the next sync.
#pragma once

#include "engine/core/Enum.h"
#include "framework/BootHooks.h"
#include "services/net/InboxItem.h"

namespace fm {

NAMED_ENUM(PendingInboxAction, Delete, Claim, Read, Check);

struct PendingInbox {
  int id = 0;
  PendingInboxAction action = PendingInboxAction::Delete;
  RECORD_FIELDS(id, action)
};

struct PendingInboxWrapper {
  // Takes out the oldest entry that matches.
  void Remove(int inboxId, int serverAction);

  std::vector<PendingInbox> items;
  RECORD_FIELDS(items)
};

class InboxManager final : public BootHook {
 public:
  static constexpr const char* pendingInboxKey = "PendingInboxKey";
  // The most messages that a fetch asks for.
  static constexpr int limit = 100;

  // The backend numbers the actions differently.
  static int GetActionAsInt(PendingInboxAction action);

  void Init() override;
  void BootUp() override { SyncInbox(); }
  // Reports the stored actions, then fetches the messages.
  void SyncInbox();

  // A gift is handed out once: a message that is already claimed gives nothing.
  InboxGift Claim(int inboxId);
  InboxGift ClaimAll();
  void Read(int inboxId);
  void Check(int inboxId);
  void Delete(int inboxId);
  // Both leave the list empty.
  void ReadAll();
  void DeleteAll();

  // None when there is no such message. Valid until the list changes.
  InboxItem* GetInboxItem(int inboxId);

  // Stores the action for the next sync, without reporting it now.
  void AddPendingAction(int id, PendingInboxAction action);
  void SavePendingInbox() const;

  std::vector<InboxItem> inboxItems;
  bool initialized = false;
  // A sync is under way.
  bool processing = false;

 private:
  void TakeGift(InboxItem& item, InboxGift& sum);
  void Report(int inboxId, PendingInboxAction action);
  void ReportAll(const std::vector<int>& inboxIds, PendingInboxAction action);
  std::vector<int> ListedIds() const;

  void OnSyncFinished(bool success, const std::vector<int>& ids, const std::vector<int>& actions);
  void OnInboxItemRetrieved(bool success, const std::vector<InboxItem>& items);
  void OnUpdateInboxFinished(bool success, int inboxId, int serverAction);
  void OnUpdateMultiInboxFinished(bool success, const std::vector<int>& ids, const std::vector<int>& actions);

  PendingInboxWrapper pendingInbox;
  // A fetch can overtake the report of a claim, and would then offer the gift again.
  std::vector<int> claimedIds_;
};

}  // namespace fm
