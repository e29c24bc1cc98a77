/*
 * Ties a transaction on the installed store to a scope; Commit clears m_Open before committing, so
 * the destructor adds no rollback even when the commit throws.
 */
#include "engine/storage/PreferenceTransaction.h"

#include "engine/storage/PlayerPrefs.h"

namespace engine {

PreferenceTransaction::PreferenceTransaction() { PlayerPrefs::GetStore().BeginTransaction(); }

PreferenceTransaction::~PreferenceTransaction() {
    if (m_Open) PlayerPrefs::GetStore().RollbackTransaction();
}

void PreferenceTransaction::Commit() {
    if (!m_Open) return;
    m_Open = false;
    PlayerPrefs::GetStore().CommitTransaction();
}

}  // namespace engine
