/*
 * Keeps a list of rope attachments and derives the rope's pins from it. Start fills the list and a
 * click flips the target of the "end" entry; both then call Apply, which rebuilds the pins.
 */
#include "game/core/ui_test.h"

#include "engine/rope/rope_component.h"
#include "engine/scene/log.h"

void UITest::Start() {
    // The listener is added before the rope is checked, so without a rope a click still logs, with
    // length 0.
    if (btn1) btn1->onClick.AddListener([this] { OnStartClicked(); });
    attachments_.clear();
    marrow::RopeComponent* body = rope ? rope->Get<marrow::RopeComponent>() : nullptr;
    if (body == nullptr) return;
    attachments_.push_back({"start", body->FirstParticle(), rope});
    attachments_.push_back({"end", body->LastParticle(), {}});
    Apply();
}

void UITest::OnStartClicked() {
    marrow::LogInfo(" OnStartClicked length: {} ", attachments_.size());
    for (Attachment& attachment : attachments_) {
        marrow::LogInfo(" OnStartClicked {} ", attachment.group);
        if (attachment.group != "end") continue;
        // An empty reference means the group is free, so this test is the toggle.
        if (!attachment.target) {
            attachment.target = CubeDown;
        } else {
            attachment.target = {};
        }
    }
    Apply();
}

// The rope's pins are set anew from the attachments: a held group where its target stands now.
void UITest::Apply() {
    marrow::RopeComponent* body = rope ? rope->Get<marrow::RopeComponent>() : nullptr;
    if (body == nullptr) return;
    // Old pins go first; otherwise a group that has just lost its target would stay held.
    body->ClearPins();
    const auto& particles = body->blueprint().particles();
    for (const Attachment& attachment : attachments_) {
        if (!attachment.target) continue;
        // Other targets hold the particle at their own origin, with no offset.
        glm::vec3 offset{0};
        // The start stays where the blueprint lays it in the rope's own frame.
        if (attachment.target.get() == rope.get() && attachment.particle >= 0 &&
            attachment.particle < static_cast<int>(particles.size())) {
            offset = particles[static_cast<std::size_t>(attachment.particle)].position;
        }
        body->PinTo(attachment.particle, *attachment.target, offset);
    }
}
