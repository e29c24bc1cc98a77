#pragma once
// Groups the preference writes made while it lives into one durable transaction of the installed
// store: Commit makes them durable together; leaving the scope without Commit (an early return,
// an exception) drops them all. Main thread only.
namespace engine {

class PreferenceTransaction {
public:
    PreferenceTransaction();
    // Rolls back when not committed; never throws.
    ~PreferenceTransaction();
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

    // Throws StorageError when the writes could not be made durable (they are dropped then).
    void Commit();

private:
    bool m_Open = true;
};

}  // namespace engine
