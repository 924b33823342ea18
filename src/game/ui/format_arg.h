// One parameter of a localized format text, turned into text by its own kind: whole numbers in
// decimal, floating-point numbers in their shortest form that reads back to the same value (30 is
// "30", 12.5 is "12.5"), texts as they are, anything else that fmt can print as fmt prints it.
// A placeholder's format ("D3", "F2", "N0", "X", "0.00" ...) applies to numbers; texts ignore it.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Morvane {

class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {  // NOLINT(google-explicit-constructor): built from each parameter
        if constexpr (std::is_same_v<T, bool>) {
            kind_ = Kind::Text;
            text_ = value ? "True" : "False";
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else if constexpr (std::is_integral_v<T>) {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        } else if constexpr (std::is_enum_v<T>) {
            kind_ = Kind::Signed;
            signed_ = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            kind_ = Kind::Float;
            float_ = value;
        } else if constexpr (std::is_floating_point_v<T>) {
            kind_ = Kind::Double;
            double_ = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            kind_ = Kind::Text;
            text_ = std::string(std::string_view(value));
        } else {
            kind_ = Kind::Text;
            text_ = fmt::format("{}", value);
        }
    }

    // The parameter's own text form.
    std::string ToText() const;
    // With a placeholder's format; false in fitted when the format does not suit the value (the
    // own text form is given then).
    std::string ToText(std::string_view format, bool& fitted) const;

private:
    enum class Kind { Signed, Unsigned, Float, Double, Text };
    bool IsNumber() const { return kind_ != Kind::Text; }
    bool IsWhole() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    double AsDouble() const;

    Kind kind_ = Kind::Text;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    float float_ = 0;
    double double_ = 0;
    std::string text_;
};

}  // namespace Morvane
