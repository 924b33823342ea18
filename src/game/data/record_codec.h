// The record as JSON text, the plain form inside the save file.
//
// Writing: one object with the eight sections in order, each an object of its fields in declared
// order; no white space; floats always with a point (1 is 1.0); text unescaped UTF-8; maps as
// objects keyed by their keys in decimal, in the order the entries were first added.
//
// Reading fills a record in place: members present replace defaults (maps and lists are replaced
// whole), members missing keep their defaults, members the record lacks are ignored, and a name is
// matched exactly and else regardless of case. A value of the wrong type fails the whole read; so
// does a document nested deeper than a record ever is. A value that no play can produce (gold
// below 0, level 0, a volume past 1) takes the nearest one the game can hold, with a warning that
// names the field and not the value.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/data/my_record.h"

namespace Morvane::Record {

// A text that is no record. The message names the place (such as "Account.gold") and never quotes
// the text, which may hold personal data.
class RecordFormatError : public std::runtime_error {
public:
    explicit RecordFormatError(const std::string& what) : std::runtime_error(what) {}
};

std::string RecordToJson(const MyRecord& record);
// Throws RecordFormatError; the record may then be partly filled, so read into a fresh one.
void RecordFromJson(std::string_view text, MyRecord& record);

}  // namespace Morvane::Record
