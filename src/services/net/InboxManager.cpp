/*
 * Keeps the list of inbox messages in step with the backend through a stored queue of pending
 * actions. An action by the player changes the list at once, is queued and saved, and is then
 * sent; a successful answer takes the matching entries out of the queue. A sync first sends what
 * is still queued, and fetches the messages only when that has gone well. Init must run before the
 * first sync, since it loads the queue.
 */
#include "services/net/InboxManager.h"

#include <algorithm>

#include "framework/KEP.h"
#include "framework/save/SaveDataManager.h"
#include "model/text/TranslationData.h"
#include "services/net/OnlineManager.h"

namespace fm {

void PendingInboxWrapper::Remove(int inboxId, int serverAction) {
  const auto entry = std::ranges::find_if(items, [&](const PendingInbox& item) {
    // Answers name actions by the backend's numbers, so the stored action is translated before it
    // is compared. One call removes one entry: an action queued twice needs two answers.
    return item.id == inboxId && InboxManager::GetActionAsInt(item.action) == serverAction;
  });
  if (entry != items.end()) items.erase(entry);
}

int InboxManager::GetActionAsInt(PendingInboxAction action) {
  switch (action) {
    case PendingInboxAction::Delete: return 1;
    case PendingInboxAction::Read: return 2;
    case PendingInboxAction::Check: return 3;
    // Claim ends here and goes out as 0.
    default: return 0;
  }
}

void InboxManager::Init() {
  processing = false;
  pendingInbox = KEP::Save()->GetData<PendingInboxWrapper>(pendingInboxKey).value_or(PendingInboxWrapper());
  for (const PendingInbox& entry : pendingInbox.items) {
    // A claim still queued from an earlier run has already paid its gift, so its id must be known
    // before the first fetch lists that message as unclaimed.
    if (entry.action == PendingInboxAction::Claim) claimedIds_.push_back(entry.id);
  }
  initialized = true;
}

void InboxManager::SyncInbox() {
  if (processing) return;
  processing = true;
  // With nothing to report, the sync goes straight on to the fetch; `processing` stays set until
  // that has ended.
  if (pendingInbox.items.empty()) return OnSyncFinished(true, {}, {});

  std::vector<int> ids, actions;
  for (const PendingInbox& entry : pendingInbox.items) {
    ids.push_back(entry.id);
    actions.push_back(GetActionAsInt(entry.action));
  }
  KEP::Online()->ServerUpdateMultiInbox(ids, actions, std::bind_front(&InboxManager::OnSyncFinished, this));
}

InboxGift InboxManager::Claim(int inboxId) {
  InboxGift gift;
  InboxItem* item = GetInboxItem(inboxId);
  if (!item || item->is_claimed) return gift;
  TakeGift(*item, gift);
  Report(inboxId, PendingInboxAction::Claim);
  return gift;
}

InboxGift InboxManager::ClaimAll() {
  InboxGift gift;
  std::vector<int> ids;
  for (InboxItem& item : inboxItems) {
    // Messages without a readable gift are left unclaimed here, whereas Claim marks and reports
    // even those.
    if (item.is_claimed || !item.gift || !item.gift->hasGift) continue;
    TakeGift(item, gift);
    ids.push_back(item.info_id);
  }
  ReportAll(ids, PendingInboxAction::Claim);
  return gift;
}

void InboxManager::Read(int inboxId) {
  if (InboxItem* item = GetInboxItem(inboxId)) item->is_read = true;
  Report(inboxId, PendingInboxAction::Read);
}

void InboxManager::Check(int inboxId) {
  if (InboxItem* item = GetInboxItem(inboxId)) item->is_checked = true;
  Report(inboxId, PendingInboxAction::Check);
}

void InboxManager::Delete(int inboxId) {
  const auto item = std::ranges::find(inboxItems, inboxId, &InboxItem::info_id);
  if (item != inboxItems.end()) inboxItems.erase(item);
  Report(inboxId, PendingInboxAction::Delete);
}

void InboxManager::ReadAll() {
  // The ids must be gathered before the list is cleared, or there would be nothing to report.
  ReportAll(ListedIds(), PendingInboxAction::Read);
  inboxItems.clear();
}

void InboxManager::DeleteAll() {
  ReportAll(ListedIds(), PendingInboxAction::Delete);
  inboxItems.clear();
}

InboxItem* InboxManager::GetInboxItem(int inboxId) {
  const auto item = std::ranges::find(inboxItems, inboxId, &InboxItem::info_id);
  return item == inboxItems.end() ? nullptr : &*item;
}

void InboxManager::TakeGift(InboxItem& item, InboxGift& sum) {
  item.is_claimed = true;
  claimedIds_.push_back(item.info_id);
  if (item.gift) sum.AddGiftFrom(*item.gift);
}

void InboxManager::Report(int inboxId, PendingInboxAction action) {
  AddPendingAction(inboxId, action);
  KEP::Online()->ServerUpdateInbox(inboxId, GetActionAsInt(action),
                                   std::bind_front(&InboxManager::OnUpdateInboxFinished, this));
}

void InboxManager::ReportAll(const std::vector<int>& inboxIds, PendingInboxAction action) {
  if (inboxIds.empty()) return;
  for (int id : inboxIds) pendingInbox.items.push_back({id, action});
  // One save covers the whole batch, and comes before the request so that a failed request leaves
  // the entries stored.
  SavePendingInbox();
  KEP::Online()->ServerUpdateMultiInbox(inboxIds, std::vector<int>(inboxIds.size(), GetActionAsInt(action)),
                                        std::bind_front(&InboxManager::OnUpdateMultiInboxFinished, this));
}

std::vector<int> InboxManager::ListedIds() const {
  std::vector<int> ids;
  for (const InboxItem& item : inboxItems) ids.push_back(item.info_id);
  return ids;
}

void InboxManager::AddPendingAction(int id, PendingInboxAction action) {
  pendingInbox.items.push_back({id, action});
  SavePendingInbox();
}

void InboxManager::SavePendingInbox() const {
  KEP::Save()->SetData(pendingInboxKey, pendingInbox);
}

void InboxManager::OnSyncFinished(bool success, const std::vector<int>& ids, const std::vector<int>& actions) {
  if (!success) {
    // The queue is untouched, and clearing the flag lets a later sync try again.
    processing = false;
    return;
  }
  if (!ids.empty()) OnUpdateMultiInboxFinished(true, ids, actions);
  KEP::Online()->ServerGetInbox(limit, TranslationData::CURRENT_LANGUAGE(),
                                std::bind_front(&InboxManager::OnInboxItemRetrieved, this));
}

void InboxManager::OnInboxItemRetrieved(bool success, const std::vector<InboxItem>& items) {
  processing = false;
  if (!success) return;
  // The fetched list replaces the old one, so pointers from GetInboxItem end here. Gifts are not
  // part of the record and are parsed anew from the three reward texts.
  inboxItems = items;
  for (InboxItem& item : inboxItems) {
    item.ParseGift(item.reward_1);
    item.ParseGift(item.reward_2);
    item.ParseGift(item.reward_3);
    if (std::ranges::count(claimedIds_, item.info_id) > 0) item.is_claimed = true;
  }
}

void InboxManager::OnUpdateInboxFinished(bool success, int inboxId, int serverAction) {
  OnUpdateMultiInboxFinished(success, {inboxId}, {serverAction});
}

void InboxManager::OnUpdateMultiInboxFinished(bool success, const std::vector<int>& ids,
                                              const std::vector<int>& actions) {
  if (!success) return;
  // The two lists come from the answer and may differ in length; only complete pairs are used.
  // With ids {7, 8} and actions {2}, only the read of message 7 is removed.
  for (std::size_t i = 0; i < std::min(ids.size(), actions.size()); ++i) pendingInbox.Remove(ids[i], actions[i]);
  SavePendingInbox();
}

}  // namespace fm
