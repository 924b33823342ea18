// A development trial of rope attachments: a button that hangs the rope's free end on an object
// ("CubeDown") and lets it go again. Nothing in the game refers to it and no shipped scene places
// it; a trial scene may.
//
// The rope's attachments are its two particle groups: "start", its first particle, held by the
// rope's own object where the blueprint lays it, and "end", its last particle, free at first.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/rope/rope_handles.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

class UITest : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "UITest";
    static void Describe(marrow::Describer<UITest>& d) {
        d.Field("btn1", &UITest::btn1).Field("rope", &UITest::rope).Field("CubeDown", &UITest::CubeDown);
    }

    // One attachment of a particle group of the rope to a target object (none: the group is free).
    struct Attachment {
        std::string group;
        int particle = 0;
        marrow::Ref<marrow::Object> target;
    };

    marrow::Ref<marrow::Button> btn1;
    marrow::Ref<marrow::Object> rope;  // carries the rope
    marrow::Ref<marrow::Object> CubeDown;

    const std::vector<Attachment>& attachments() const { return attachments_; }
    // Logs the attachments and attaches the "end" group to CubeDown, or detaches it when attached.
    void OnStartClicked();

protected:
    void Start() override;

private:
    void Apply();
    std::vector<Attachment> attachments_;
};
