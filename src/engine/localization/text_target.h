// Anything that shows a line of text: a canvas label implements it, so that a Localize component on
// the same object can put its term's translation there without knowing the label's type.
#pragma once

#include <string>

namespace marrow {

class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string text) = 0;
};

}  // namespace marrow
