/*
 * Keeps the one table of event names and enforces the rules around it; the templates in
 * messenger.h own the typed handler lists. Adding and removing first pass through a check here
 * that returns the entry, then the template edits the list and updates count. A broadcast checks
 * for listeners here, then runs over its own copy of the list. The signature checks matter most,
 * because the lists are stored as void pointers and cast back without any check.
 */
#include "game/core/messenger.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <list>

#include "game/core/statics.h"

namespace messenger_detail {
// Gives a readable type for error texts: under this ABI void(int) is stored as "FviE" and comes
// out as "void (int)". When demangling fails the raw name is used.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable != nullptr ? readable : type.name();
    // The demangler allocates the buffer with malloc and leaves it to the caller; the text has
    // been copied by now, and freeing null is allowed.
    std::free(readable);
    return name;
}
}  // namespace messenger_detail

namespace {

struct Table {
    // A list, so that entries keep their address while others come and go.
    std::list<MessengerInternal::Entry> entries;
    // The reset hook keeps this pointer, so a Table must neither move nor die early; the static in
    // EventTable meets that.
    Table() {
        Morvane::GameStatics::AtReset([this] { entries.clear(); });
    }
};

// Built on first use, so a listener can be added even during static initialisation.
Table& EventTable() {
    static Table table;
    return table;
}

}  // namespace

MessengerInternal::Entry* MessengerInternal::Find(std::string_view eventType) {
    for (Entry& entry : EventTable().entries) {
        if (entry.name == eventType) return &entry;
    }
    return nullptr;
}

void MessengerInternal::Clear() {
    EventTable().entries.clear();
}

MessengerInternal::Entry& MessengerInternal::OnListenerAdding(std::string_view eventType,
                                                              const std::type_info& signature) {
    Entry* entry = Find(eventType);
    if (entry == nullptr) {
        // The handler list stays null here because its element type is known only to AddListener,
        // which creates it.
        EventTable().entries.push_back(
            Entry{std::string(eventType), signature, messenger_detail::TypeName(signature), nullptr, 0});
        return EventTable().entries.back();
    }
    if (entry->count > 0 && entry->signature != std::type_index(signature)) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {0}. Current "
                        "listeners have type {1} "
                        "and listener being added has type {2}",
                        eventType, entry->signatureName, messenger_detail::TypeName(signature)));
    }
    // An entry without handlers may take a new signature. The old list has to go with it, since
    // its elements are of the former callback type.
    if (entry->count == 0) {
        entry->signature = signature;
        entry->signatureName = messenger_detail::TypeName(signature);
        entry->handlers.reset();
    }
    return *entry;
}

MessengerInternal::Entry& MessengerInternal::OnListenerRemoving(std::string_view eventType,
                                                                const std::type_info& signature) {
    Entry* entry = Find(eventType);
    if (entry == nullptr) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {0} but Messenger doesn't know about this event type.",
            eventType));
    }
    if (entry->count == 0) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with for event type {0} but current listener is null.",
                        eventType));
    }
    // Must pass before RemoveListener casts the list. A handler that matches in type but is not in
    // the list raises no error; the removal then changes nothing.
    if (entry->signature != std::type_index(signature)) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. "
                        "Current listeners have type "
                        "{1} and listener being removed has type {2}",
                        eventType, entry->signatureName, messenger_detail::TypeName(signature)));
    }
    return *entry;
}

// Dropping the entry with its last handler makes "has an entry" mean "has a listener", which
// REQUIRE_LISTENER relies on, and frees the name for another signature.
void MessengerInternal::OnListenerRemoved(std::string_view eventType) {
    Entry* entry = Find(eventType);
    if (entry != nullptr && entry->count == 0) {
        EventTable().entries.remove_if([&](const Entry& e) { return &e == entry; });
    }
}

// Looks at presence only; a wrong signature is caught afterwards, in GetInvocationList.
void MessengerInternal::OnBroadcasting(std::string_view eventType, MessengerMode mode) {
    if (mode == MessengerMode::REQUIRE_LISTENER && Find(eventType) == nullptr) {
        throw BroadcastException(fmt::format("Broadcasting message {0} but no listener found.", eventType));
    }
}

// Builds the exception without throwing it; the caller throws.
MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(
    std::string_view eventType) {
    return BroadcastException(
        fmt::format("Broadcasting message {0} but listeners have a different signature than the broadcaster.",
                    eventType));
}
