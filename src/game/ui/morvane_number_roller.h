// The rolling number of every gold counter: the first target after the label is shown jumps, later
// targets roll, covering a share (add) of the remaining distance each frame.
#pragma once

#include <cstdint>

#include "engine/canvas/label.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace Morvane::UI {

class MorvaneNumberRoller : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.UI.MorvaneNumberRoller";
    static void Describe(marrow::Describer<MorvaneNumberRoller>& d);
    // Below this gap the roll snaps to its target.
    static constexpr double kSnapGap = 0.01;

    double add = 0.1;  // share of the remaining distance covered per frame
    marrow::Ref<marrow::Label> text;
    bool format1 = false;  // thousands grouping
    bool isInit = false;
    double num = 0;
    double target = 0;

    void InitUI();
    void SetNum(std::int64_t value);
    void SetTarget(std::int64_t value);
    void NumToText(double value);
    // Digits with a comma between each group of three.
    static std::string Grouped(std::int64_t value);

protected:
    void Awake() override { InitUI(); }
    void OnEnable() override;
    void Update() override;
};

}  // namespace Morvane::UI
