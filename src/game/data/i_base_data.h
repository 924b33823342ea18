// A row of a config table: a number key and a text key, each unique in its table.
#pragma once

#include <string>

namespace Morvane::Data {

class IBaseData {
public:
    virtual ~IBaseData() = default;
    virtual int Index() const = 0;
    virtual const std::string& Id() const = 0;
    // A check of an authored row; called by nothing in the game.
    virtual void OnValidate() {}
    // Called once for each row while its table is built.
    virtual void OnInit() {}
};

}  // namespace Morvane::Data
