#pragma once
// Why a folder's stored days cannot be read. The store keeps such a folder as
// it found it and writes nothing to it until a later start can read it, so the
// player is told what to do instead of losing days.

#include <cerrno>
#include <optional>
#include <string>

namespace xb {

struct StoreRefusal {
    enum class Reason {
        // Something other than a file stands at the journal's name.
        NotAFile,
        // The game may not read or write it.
        Permission,
        // The device has no room to keep what a damaged journal held.
        NoRoom,
        // The device reported an error while reading it.
        ReadError,
    };
    Reason reason = Reason::ReadError;
    // The system's words, for the log.
    std::string detail;

    // The refusal that an error number reported while reading or keeping a journal stands for.
    static StoreRefusal FromErrno(int error, std::string detail);
};

// What a start found of one save slot's stored days.
struct SlotHealth {
    // Why the slot cannot be opened; none when it can.
    std::optional<StoreRefusal> refusal;
    // Its last saved days were damaged and could not be read: the slot opens
    // at the last whole one, and the damaged part is kept beside it.
    bool lostDamagedDays = false;
};

inline StoreRefusal StoreRefusal::FromErrno(int error, std::string detail) {
    Reason reason = Reason::ReadError;
    switch (error) {
    case 0:
    case EISDIR:
    case ELOOP:
    case ENXIO:
        reason = Reason::NotAFile;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        reason = Reason::Permission;
        break;
    case ENOSPC:
    case EDQUOT:
        reason = Reason::NoRoom;
        break;
    default:
        break;
    }
    return {reason, std::move(detail)};
}

} // namespace xb
