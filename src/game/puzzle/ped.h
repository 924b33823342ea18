// An end peg: a socket in the board's base that holds at most one rope end. The board lays the pegs
// out in a row along world Z; the extra-peg item makes them glide to new places.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace marrow {
class MeshRenderer;
}

namespace Morvane {

class LineCtrlPiont;

class Ped : public marrow::Component {
public:
    static constexpr std::string_view kTypeName = "Morvane.Ped";
    static void Describe(marrow::Describer<Ped>& d);

    marrow::Ref<LineCtrlPiont> ctrlPoint;            // resting on or descending to this peg; not owned
    std::shared_ptr<marrow::Material> idleMaterial;  // the socket while it holds a rope end
    std::shared_ptr<marrow::Material> upMaterial;    // the socket while free
    marrow::Ref<marrow::MeshRenderer> meshRender;    // of the child "dizuo"
    bool isHide = false;
    float posZ = 0;       // local Z the glide starts from
    float targetZ = 0;    // local Z the glide ends at
    float timeStart = 0;  // game seconds; 0 while no glide runs
    float timeMove = 0.5f;

    void SetLineCtrlPiont(LineCtrlPiont* point);
    bool IsEmpty() const { return !ctrlPoint; }
    LineCtrlPiont* ReleaseLineCtrlPiont();
    void SetHide(bool hide);
    bool IsHide() const { return isHide; }
    void SetLocalPosZ(float localPosZ);
    void SetTargetPosZ(float localPosZ);
    void ChangeMaterial();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Morvane
