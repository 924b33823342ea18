// Composite formatting of localized texts: "{index[,alignment][:format]}" is replaced by that
// parameter's text; "{{" and "}}" stand for single braces. A positive alignment pads on the left to
// that many characters, a negative one on the right. A placeholder that does not fit (no such
// parameter, broken braces, a format the value cannot take) stays as written and fitted reads false.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/ui/format_arg.h"

namespace Morvane {

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args, bool& fitted);

}  // namespace Morvane
