/*
 * Keeps the registered canvases and selectables of one engine, and from them lays out, draws and
 * hit-tests the UI. Refresh walks the active root canvases and leaves a flat list of entries per
 * pass, in drawing order; BuildDrawLists reads it forwards to write vertices, while Hits reads it
 * backwards to find the topmost graphic first. Pointer input arrives through an early system, and
 * Press, Move and Release turn hits into listener events, carrying the press state from one call
 * to the next. The public queries refresh first, so they answer for the present layout.
 */
#include "engine/canvas/ui_system.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/ui_mesh.h"
#include "engine/render/particle_system.h"
#include "engine/scene/engine.h"

namespace marrow {
namespace {

std::unique_ptr<UiSystem> g_ui;

// Walks from o towards the root and returns the first object with an active, enabled component
// that implements L. This is how a tap on a label inside a button reaches the button. A null start
// gives null.
template <class L>
Object* FindUp(Object* o) {
    for (; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<L*>(c.get()) != nullptr) return o;
        }
    }
    return nullptr;
}

// Calls f on every listening component of the object, as they were when the call began.
template <class L, class F>
void Deliver(Object* o, F&& f) {
    if (o == nullptr || !o->alive()) return;
    std::vector<Ref<Component>> listeners;
    for (const auto& c : o->components()) {
        if (dynamic_cast<L*>(c.get()) != nullptr) listeners.emplace_back(c.get());
    }
    // Each Ref is resolved and checked again just before its call, since an earlier listener may
    // have destroyed or disabled this one.
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.get();
        if (c != nullptr && c->isActiveAndEnabled()) f(*dynamic_cast<L*>(c));
    }
}

// Translation, then rotation, then scale from the left, so a point is scaled first and moved last.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::translate(glm::mat4(1), t.localPosition());
    m *= glm::mat4_cast(t.localRotation());
    return glm::scale(m, t.localScale());
}

}  // namespace

// One step of a pass, with the state inherited from its ancestors copied into it, so drawing and
// hit testing need no second walk of the tree. The raw pointers hold only while the objects live,
// which is why readers rebuild the entries first.
struct UiSystem::Entry {
    enum class Kind { Draw, PushMask, PopMask, Particles };
    Kind kind = Kind::Draw;
    Graphic* graphic = nullptr;
    // A particle effect on a page, with the matrix from its world space to screen pixels.
    const ParticleSystem* particles = nullptr;
    glm::mat4 particlesToScreen{1};
    RectTransform* rect = nullptr;
    float alpha = 1;
    UiClip clip;  // for a mask: the clip in force outside it
    bool hitClipped = false;
    // Kept apart from clip: a Mask narrows hits to its bounding rectangle but drawing by mask
    // depth, and the play area narrows hits alone.
    UiRect hitClip;
    bool blocks = true;
    bool showMaskGraphic = true;
    float pixelScale = 1;
};

// One sorted layer, opened by a root canvas or by a nested canvas that overrides sorting.
struct UiSystem::Pass {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<Entry> entries;
};

// What a parent hands down to its children. Visit takes it by value, so a change made inside one
// subtree cannot reach its siblings.
struct UiSystem::Context {
    float alpha = 1;
    bool blocks = true;
    UiClip clip;
    bool hitClipped = false;
    UiRect hitClip;
    float pixelScale = 1;
};

UiSystem& UiSystem::Get() {
    Engine& engine = Engine::Current();
    // The stored system is tied to one engine, so a different current engine gets a fresh one with
    // nothing registered.
    if (!g_ui || &g_ui->engine_ != &engine) g_ui = std::make_unique<UiSystem>(engine);
    return *g_ui;
}

// Unlike Get, this never creates a system, so asking about the UI has no side effect when there is
// none.
UiSystem* UiSystem::Find() {
    if (!g_ui || !Engine::Exists() || &g_ui->engine_ != &Engine::Current()) return nullptr;
    return g_ui.get();
}

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    systemId_ = engine.AddEarlySystem([this] { RoutePointer(engine_.input()); });
    // The destructor calls back into engine_, so the system is released by the engine's shutdown
    // hook and not left to static destruction.
    engine.AtShutdown([] { g_ui.reset(); });
}

UiSystem::~UiSystem() {
    engine_.RemoveSystem(systemId_);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}
void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}
void UiSystem::AddSelectable(Selectable& s) {
    if (std::find(selectables_.begin(), selectables_.end(), &s) == selectables_.end())
        selectables_.push_back(&s);
}
void UiSystem::RemoveSelectable(Selectable& s) {
    std::erase(selectables_, &s);
}

// --- layout ---

void UiSystem::Refresh() {
    passes_.clear();
    std::vector<Canvas*> roots;
    // Nested canvases are skipped here, as the visit of their root reaches them.
    for (Canvas* c : canvases_) {
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    }
    // Stable, so canvases of equal order keep the order in which they were registered.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* canvas : roots) {
        canvas->PlaceRoot(screen_);
        passes_.push_back({canvas, canvas->sortingOrder, {}});
        Context context;
        context.pixelScale = canvas->scaleFactor();
        context.hitClipped = true;  // nothing outside the play area is UI
        context.hitClip = canvas->screenArea();
        RectTransform& rt = *canvas->object().Get<RectTransform>();
        Visit(canvas->object(), context, static_cast<int>(passes_.size()) - 1, rt.rect(), rt.screenMatrix(),
              rt.drawMatrix());
    }
    // Nested canvases add their passes during the walk, so a second sort is needed: roots of 0 and
    // 10, with a nested canvas of 20 in the first, arrive as 0, 20, 10 and become 0, 10, 20. It
    // has to wait for the last visit, because passIndex values point into the unsorted list.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const Pass& a, const Pass& b) { return a.sortingOrder < b.sortingOrder; });
}

// Lays out one object, records its entries, then recurses with the state its children inherit. A
// parent is recorded before its children and siblings in hierarchy order, so later ones draw on
// top within a pass. An object that is not active ends the walk for its whole subtree.
void UiSystem::Visit(Object& object, Context context, int passIndex, const UiRect& parentRect,
                     const glm::mat4& parentScreen, const glm::mat4& parentDraw) {
    if (!object.activeSelf()) return;
    // One look at the components finds every part the pass needs (exact types by typeid, which is
    // much cheaper than a cast; graphics and layout groups come in several kinds).
    Canvas* canvas = nullptr;
    RectTransform* rt = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    const CanvasGroup* canvasGroup = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    const RectMask* rectMask = nullptr;
    const ParticleSystem* particles = nullptr;
    for (const auto& c : object.components()) {
        Component* p = c.get();
        if (!p->alive()) continue;
        const std::type_info& type = typeid(*p);
        if (type == typeid(RectTransform)) {
            // The first live match of each kind wins. RectTransform and Canvas are taken even when
            // disabled; the other kinds must be enabled.
            if (rt == nullptr) rt = static_cast<RectTransform*>(p);
        } else if (type == typeid(Canvas)) {
            if (canvas == nullptr) canvas = static_cast<Canvas*>(p);
        } else if (type == typeid(CanvasGroup)) {
            if (canvasGroup == nullptr && p->enabled()) canvasGroup = static_cast<CanvasGroup*>(p);
        } else if (type == typeid(Mask)) {
            if (mask == nullptr && p->enabled()) mask = static_cast<Mask*>(p);
        } else if (type == typeid(RectMask)) {
            if (rectMask == nullptr && p->enabled()) rectMask = static_cast<RectMask*>(p);
        } else if (type == typeid(ParticleSystem)) {
            if (particles == nullptr && p->enabled()) particles = static_cast<ParticleSystem*>(p);
        } else if (auto* g = dynamic_cast<Graphic*>(p)) {
            if (graphic == nullptr && g->enabled()) graphic = g;
        } else if (auto* l = dynamic_cast<LayoutGroup*>(p)) {
            if (layoutGroup == nullptr && l->enabled()) layoutGroup = l;
        }
    }
    // A graphic or canvas without a rectangle is a full-size element (see Graphic::rectTransform).
    if (rt == nullptr && (graphic != nullptr || canvas != nullptr)) {
        // Adding a component may change the list being read, so this waits until the loop above
        // has ended.
        rt = &object.Add<RectTransform>();
        rt->anchorMin = glm::vec2(0);
        rt->anchorMax = glm::vec2(1);
        rt->sizeDelta = glm::vec2(0);
    }
    // Refresh has already placed the root with PlaceRoot and passes the root's own rectangle and
    // matrices as the parent's, so laying it out again would apply them twice.
    const bool isRoot = canvas != nullptr && !passes_.empty() &&
                        passes_[static_cast<std::size_t>(passIndex)].canvas == canvas &&
                        canvas->isRootCanvas();
    if (canvas != nullptr && canvas->enabled() && !isRoot && canvas->overrideSorting) {
        // The subtree moves to a pass of its own, while siblings keep the old one because
        // passIndex is a local copy. Growing passes_ can move its elements, so passes are
        // addressed by index and not held by reference.
        passes_.push_back({canvas, canvas->sortingOrder, {}});
        passIndex = static_cast<int>(passes_.size()) - 1;
    }
    UiRect rect = parentRect;
    glm::mat4 screen = parentScreen, draw = parentDraw;
    if (rt != nullptr) {
        if (!isRoot) rt->Layout(parentRect, parentScreen, parentDraw);
        // When Arrange returns true, the rectangle is laid out again and its children are arranged
        // once more. The second result is ignored, which bounds the work at two rounds even if a
        // group returns true every time.
        if (layoutGroup != nullptr && layoutGroup->Arrange(*rt)) {
            if (!isRoot) rt->Layout(parentRect, parentScreen, parentDraw);
            layoutGroup->Arrange(*rt);
        }
        rect = rt->rect();
        screen = rt->screenMatrix();
        draw = rt->drawMatrix();
    } else {
        // Without a rectangle the plain transform still moves the children, and rect stays the
        // parent's, so they size themselves against the nearest rectangle above.
        const glm::mat4 local = LocalMatrix(object.transform());
        screen = parentScreen * local;
        draw = parentDraw * local;
    }
    if (canvasGroup != nullptr) {
        // Under a parent alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
        // parents. Without that flag, one group in the chain that does not block is enough to let
        // the pointer through.
        if (canvasGroup->ignoreParentGroups) {
            context.alpha = canvasGroup->alpha;
            context.blocks = canvasGroup->blocksRaycasts;
        } else {
            context.alpha *= canvasGroup->alpha;
            context.blocks = context.blocks && canvasGroup->blocksRaycasts;
        }
    }
    // A mask takes its shape from a graphic in a rectangle; lacking either, it has no effect. The
    // same flag guards the push and the pop, so the two stay paired.
    const bool masking = mask != nullptr && graphic != nullptr && rt != nullptr;
    // Reads context and not inner, so an object's own masks do not clip the object itself, and the
    // PopMask entry added after the children carries the same clip as its PushMask.
    auto entry = [&](Entry::Kind kind) {
        Entry e;
        e.kind = kind;
        e.graphic = graphic;
        e.rect = rt;
        e.alpha = context.alpha;
        e.clip = context.clip;
        e.hitClipped = context.hitClipped;
        e.hitClip = context.hitClip;
        e.blocks = context.blocks;
        e.showMaskGraphic = mask != nullptr && mask->showMaskGraphic;
        e.pixelScale = context.pixelScale;
        passes_[static_cast<std::size_t>(passIndex)].entries.push_back(e);
    };
    if (graphic != nullptr && rt != nullptr) entry(masking ? Entry::Kind::PushMask : Entry::Kind::Draw);
    if (particles != nullptr) {
        // The effect simulates in its world space; the page draws its own space at `draw`.
        entry(Entry::Kind::Particles);
        Entry& e = passes_[static_cast<std::size_t>(passIndex)].entries.back();
        // entry() filled in the object's own graphic; cleared here, or hit tests and text listing
        // would count that graphic twice.
        e.graphic = nullptr;
        e.particles = particles;
        // The inverse takes world space back to the object's own space, and draw carries that to
        // the screen.
        e.particlesToScreen = draw * glm::inverse(object.transform().localToWorld());
    }

    Context inner = context;
    // Narrows what the children inherit. Hits are always narrowed, drawing only on request. The
    // first rectangle is taken whole and later ones intersect: a clip over x 0 to 100 met by
    // bounds over 60 to 200 leaves 60 to 100, a width of 40.
    auto clipTo = [&](const UiRect& bounds, bool drawClip) {
        inner.hitClip = inner.hitClipped ? inner.hitClip.Intersect(bounds) : bounds;
        inner.hitClipped = true;
        if (drawClip) {
            const UiRect previous{inner.clip.rect.x, inner.clip.rect.y, inner.clip.rect.z, inner.clip.rect.w};
            const UiRect r = inner.clip.enabled ? previous.Intersect(bounds) : bounds;
            inner.clip.rect = {r.x, r.y, r.width, r.height};
            inner.clip.enabled = true;
        }
    };
    if (masking) {
        // Only hits are cut to the rectangle; drawing follows the mask's triangles, by way of the
        // deeper maskDepth below.
        clipTo(rt->ScreenBounds(), false);
        inner.clip.maskDepth += 1;
    }
    if (rectMask != nullptr && rt != nullptr) clipTo(rt->ScreenBounds(), true);

    // Children are visited by index: layout never changes the hierarchy.
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        Visit(*children[i], inner, passIndex, rect, screen, draw);
    }
    // Comes after the children, so push and pop enclose the entries that the subtree added to this
    // pass.
    if (masking) entry(Entry::Kind::PopMask);
}

// Makes one list per pass, in the same order. The result is a member, so the reference shows new
// contents after the next call.
const std::vector<CanvasDrawList>& UiSystem::BuildDrawLists() {
    Refresh();
    drawLists_.assign(passes_.size(), CanvasDrawList{});
    for (std::size_t p = 0; p < passes_.size(); ++p) {
        CanvasDrawList& list = drawLists_[p];
        list.sortingOrder = passes_[p].sortingOrder;
        std::vector<std::pair<int, int>> masks;  // vertex ranges of the masks in force
        for (const Entry& e : passes_[p].entries) {
            if (e.kind == Entry::Kind::PopMask) {
                UiCommand pop;
                pop.kind = UiCommand::Kind::PopMask;
                pop.clip = e.clip;
                if (!masks.empty()) {
                    // Popping draws the same vertices that the matching push wrote, so nothing new
                    // is filled. The ranges form a stack, as nested masks close in reverse order.
                    pop.first = masks.back().first;
                    pop.count = masks.back().second;
                    masks.pop_back();
                }
                list.commands.push_back(pop);
                continue;
            }
            if (e.kind == Entry::Kind::Particles) {
                e.particles->AppendQuads(list, e.particlesToScreen, e.clip);
                continue;
            }
            if (e.graphic == nullptr || e.rect == nullptr) continue;
            // Only plain graphics are skipped. A mask out of view still has to be pushed, or its
            // pop would take the range of the mask around it.
            if (e.clip.enabled && e.kind == Entry::Kind::Draw) {
                const UiRect bounds = e.rect->ScreenBounds();
                const UiRect clip{e.clip.rect.x, e.clip.rect.y, e.clip.rect.z, e.clip.rect.w};
                const UiRect overlap = bounds.Intersect(clip);
                if (overlap.width <= 0 || overlap.height <= 0) continue;  // scrolled out of view
            }
            if (e.kind == Entry::Kind::PushMask) {
                UiMeshBuilder stencil(list, e.rect->drawMatrix(), e.alpha, e.clip, UiCommand::Kind::PushMask);
                stencil.pixelScale = e.pixelScale;
                e.graphic->Fill(stencil);
                masks.emplace_back(stencil.first(), stencil.written());
                if (!e.showMaskGraphic) continue;
                // The visible copy of the mask's graphic is drawn within its own mask, one level
                // deeper than the stencil triangles.
                UiClip inside = e.clip;
                inside.maskDepth += 1;
                UiMeshBuilder shown(list, e.rect->drawMatrix(), e.alpha, inside);
                shown.pixelScale = e.pixelScale;
                e.graphic->Fill(shown);
                continue;
            }
            UiMeshBuilder mesh(list, e.rect->drawMatrix(), e.alpha, e.clip);
            mesh.pixelScale = e.pixelScale;
            mesh.SetMaterial(e.graphic->material);
            e.graphic->Fill(mesh);
        }
    }
    return drawLists_;
}

// --- queries ---

namespace {
bool Hittable(const Graphic* g, bool blocks, bool clipped, const UiRect& clip, glm::vec2 p) {
    return g != nullptr && g->raycastTarget && blocks && (!clipped || clip.Contains(p)) && g->HitTest(p);
}
}  // namespace

// Refreshes before testing. Hits alone reads the passes as they stand, which lets ListControls
// test many points after a single refresh.
std::vector<UiHit> UiSystem::RaycastAll(glm::vec2 screen) {
    Refresh();
    return Hits(screen);
}

std::vector<UiHit> UiSystem::Hits(glm::vec2 screen) const {
    std::vector<UiHit> hits;
    // Both loops run against the drawing order, so the first hit is the topmost one; callers take
    // front() as the target.
    for (auto pass = passes_.rbegin(); pass != passes_.rend(); ++pass) {
        for (auto e = pass->entries.rbegin(); e != pass->entries.rend(); ++e) {
            if (e->kind == Entry::Kind::PopMask) continue;
            if (Hittable(e->graphic, e->blocks, e->hitClipped, e->hitClip, screen))
                hits.push_back({&e->graphic->object(), e->graphic, pass->sortingOrder});
        }
    }
    return hits;
}

bool UiSystem::IsPointerOverUi(const Object* under) {
    return IsPointOverUi(engine_.input().pointer, under);
}

// With a null under, any hit counts. Otherwise a hit counts when it is that object or a descendant
// of it, and all hits are looked at, so an object covered by another one still counts.
bool UiSystem::IsPointOverUi(glm::vec2 screen, const Object* under) {
    for (const UiHit& hit : RaycastAll(screen)) {
        if (under == nullptr) return true;
        for (const Object* o = hit.object.get(); o != nullptr; o = o->parent()) {
            if (o == under) return true;
        }
    }
    return false;
}

bool IsPointerOverUi() {
    UiSystem* ui = UiSystem::Find();
    return ui != nullptr && ui->IsPointerOverUi();
}

// Lists the controls that a press at their centre would reach. One whose centre is covered by
// another graphic, clipped away, or taken by a listener further down in its own children is left
// out.
std::vector<UiControl> UiSystem::ListControls() {
    Refresh();
    std::vector<UiControl> out;
    std::vector<Selectable*> candidates;
    for (Selectable* s : selectables_) {
        if (s->isActiveAndEnabled() && s->listedAsControl() && s->IsInteractable()) candidates.push_back(s);
    }
    for (Selectable* s : candidates) {
        RectTransform* rt = s->object().Get<RectTransform>();
        if (rt == nullptr) continue;
        const glm::vec2 centre = rt->ScreenCenter();
        const std::vector<UiHit> hits = Hits(centre);
        Object* top = hits.empty() ? nullptr : hits.front().object.get();
        // The same preference as in Press: the nearest object that listens for a press, and one
        // that listens for clicks only when there is none.
        Object* reached = FindUp<PointerDownListener>(top);
        if (reached == nullptr) reached = FindUp<PointerClickListener>(top);
        if (reached != &s->object()) continue;
        UiControl control;
        control.object = &s->object();
        control.path = s->object().Path();
        Object* root = nullptr;
        // The loop does not stop at the first canvas, so the last one found, the outermost enabled
        // canvas, becomes the root.
        for (Object* o = &s->object(); o != nullptr; o = o->parent()) {
            if (Canvas* c = o->Get<Canvas>(); c != nullptr && c->enabled()) root = o;
        }
        if (root != nullptr) {
            control.canvasName = root->name();
            // The slash keeps "Main" from matching "Main2/Ok". Under the root "Main",
            // "Main/Panel/Ok" becomes "Panel/Ok"; a control on the root itself keeps its full
            // path.
            const std::string prefix = root->Path() + "/";
            control.pathInCanvas =
                control.path.starts_with(prefix) ? control.path.substr(prefix.size()) : control.path;
        }
        // Layout counts y upwards and the result counts it downwards: on a screen 720 high, a
        // centre at 100 is given as 620.
        control.screen = {centre.x, screen_.y - centre.y};
        const glm::mat4& m = rt->screenMatrix();
        // The length of a matrix column is the scale along that axis, whatever the rotation: a
        // width of 100 with a column length of 1.5 gives 150.
        control.size = {glm::length(glm::vec2(m[0])) * rt->rect().width,
                        glm::length(glm::vec2(m[1])) * rt->rect().height};
        out.push_back(std::move(control));
    }
    return out;
}

// Gives the shown texts in drawing order. Only opacity, the screen and rectangle clips are tested,
// so text that is covered by another graphic or cut by a Mask is still listed.
std::vector<std::string> UiSystem::ListTexts() {
    Refresh();
    std::vector<std::string> out;
    const UiRect screenRect{0, 0, screen_.x, screen_.y};
    for (const Pass& pass : passes_) {
        for (const Entry& e : pass.entries) {
            if (e.kind == Entry::Kind::PopMask || e.graphic == nullptr || e.rect == nullptr) continue;
            // Group alpha and the graphic's own alpha count together: 0.1 times 0.05 is 0.005,
            // which is treated as invisible.
            if (e.alpha * e.graphic->color.w <= 0.01f) continue;
            std::string text = e.graphic->ShownText();
            if (text.empty()) continue;
            UiRect bounds = e.rect->ScreenBounds().Intersect(screenRect);
            if (e.clip.enabled)
                bounds = bounds.Intersect({e.clip.rect.x, e.clip.rect.y, e.clip.rect.z, e.clip.rect.w});
            if (bounds.width <= 0 || bounds.height <= 0) continue;
            out.push_back(std::move(text));
        }
    }
    return out;
}

// --- pointer routing ---

PointerEvent UiSystem::MakeEvent(glm::vec2 position, Object* hit) const {
    PointerEvent e;
    e.position = position;
    e.pressPosition = pressPosition_;
    // Measured from lastPosition_, so callers update that only after making the event. Press sets
    // it beforehand, which gives a press a delta of zero.
    e.delta = position - lastPosition_;
    e.pressRealTime = pressTime_;
    e.dragging = dragging_;
    e.hit = hit;
    e.press = pressObject_;
    return e;
}

void UiSystem::Select(Object* object) {
    if (object == selected_.get()) return;
    Object* old = selected_.get();
    // Stored before the events go out, so a listener that asks for the same selection again
    // returns at the first test. A null object just clears the selection.
    selected_ = object;
    Deliver<SelectListener>(old, [](SelectListener& l) { l.OnDeselect(); });
    Deliver<SelectListener>(object, [](SelectListener& l) { l.OnSelect(); });
}

// Compares the hit object and its ancestors with those of the last call. Going from child b to
// child c of the same parent a sends an exit to b and an enter to c, while a hears nothing. A null
// hit makes everything exit.
void UiSystem::Hover(Object* hit, PointerEvent& event) {
    std::vector<Ref<Object>> chain;
    for (Object* o = hit; o != nullptr; o = o->parent()) chain.emplace_back(o);
    auto contains = [](const std::vector<Ref<Object>>& list, const Object* o) {
        return std::any_of(list.begin(), list.end(), [o](const Ref<Object>& r) { return r.get() == o; });
    };
    const std::vector<Ref<Object>> old = std::move(hovered_);
    // Stored before delivery, with both loops running over local lists, so a listener that causes
    // another Hover cannot change what is being walked.
    hovered_ = chain;
    for (const Ref<Object>& o : old) {
        if (o && !contains(chain, o.get()))
            Deliver<PointerExitListener>(o.get(), [&](PointerExitListener& l) { l.OnPointerExit(event); });
    }
    for (const Ref<Object>& o : chain) {
        if (o && !contains(old, o.get()))
            Deliver<PointerEnterListener>(o.get(), [&](PointerEnterListener& l) { l.OnPointerEnter(event); });
    }
}

void UiSystem::RoutePointer(const Input& input) {
    const glm::vec2 p = input.pointer;
    // At most one of these branches runs; the release is tested separately below, so a press and a
    // release that arrive in the same call still make a whole click.
    if (input.pointerPressed && !pressed_) {
        Press(p);
    } else if (pressed_ && p != lastPosition_) {
        Move(p);
    } else if (!pressed_ && !input.pointerHeld && p != lastPosition_) {
        // A mouse moving without a button: only hovering changes.
        const std::vector<UiHit> hits = RaycastAll(p);
        PointerEvent e = MakeEvent(p, hits.empty() ? nullptr : hits.front().object.get());
        Hover(e.hit.get(), e);
        lastPosition_ = p;
    }
    // A pointer that is no longer held ends the press too, even if no release was reported.
    if (pressed_ && (input.pointerReleased || !input.pointerHeld)) {
        // Lets a drag begin or reach its final position before it ends. Press and Move both store
        // p, so a movement handled above is not sent twice.
        if (p != lastPosition_) Move(p);
        Release(p);
    }
}

void UiSystem::Press(glm::vec2 position) {
    const std::vector<UiHit> hits = RaycastAll(position);
    Object* hit = hits.empty() ? nullptr : hits.front().object.get();
    pressed_ = true;
    dragging_ = false;
    // Set before MakeEvent, which copies the press position and time into the event.
    pressPosition_ = lastPosition_ = position;
    pressTime_ = engine_.realTime();
    PointerEvent event = MakeEvent(position, hit);
    Hover(hit, event);
    Select(FindUp<SelectListener>(hit));
    // Press, click and drag listeners are searched for separately and may sit on three different
    // objects above the hit.
    Object* down = FindUp<PointerDownListener>(hit);
    clickObject_ = FindUp<PointerClickListener>(hit);
    // Without a press listener the click object stands in, so it still receives the pointer-up
    // event.
    pressObject_ = down != nullptr ? down : clickObject_.get();
    dragObject_ = FindUp<DragListener>(hit);
    // The event was made before the press target was known, so it is filled in here.
    event.press = pressObject_;
    Deliver<PointerDownListener>(down, [&](PointerDownListener& l) { l.OnPointerDown(event); });
    Deliver<DragListener>(dragObject_.get(), [&](DragListener& l) { l.OnDragPossible(event); });
}

void UiSystem::Move(glm::vec2 position) {
    const std::vector<UiHit> hits = RaycastAll(position);
    Object* hit = hits.empty() ? nullptr : hits.front().object.get();
    PointerEvent event = MakeEvent(position, hit);
    Hover(hit, event);
    // The distance is the straight line from the press, not the path travelled: with a threshold
    // of 10, an offset of (6, 8) is just enough. Once begun, a drag goes on even if the pointer
    // returns to its start.
    if (dragObject_ && !dragging_ && glm::distance(position, pressPosition_) >= dragThreshold) {
        dragging_ = true;
        event.dragging = true;
        // When one object takes both press and drag, clickObject_ stays, so a release over it
        // delivers a click after the drag as well, with event.dragging set.
        if (pressObject_ && pressObject_ != dragObject_) {
            // Something else takes the drag: the press is over, and no click can follow.
            Deliver<PointerUpListener>(pressObject_.get(),
                                       [&](PointerUpListener& l) { l.OnPointerUp(event); });
            pressObject_.reset();
            clickObject_.reset();
            event.press.reset();
        }
        Deliver<DragListener>(dragObject_.get(), [&](DragListener& l) { l.OnBeginDrag(event); });
    }
    // Runs in the same call as OnBeginDrag, so the movement that starts a drag is also its first
    // step.
    if (dragging_) Deliver<DragListener>(dragObject_.get(), [&](DragListener& l) { l.OnDrag(event); });
    lastPosition_ = position;
}

void UiSystem::Release(glm::vec2 position) {
    const std::vector<UiHit> hits = RaycastAll(position);
    Object* hit = hits.empty() ? nullptr : hits.front().object.get();
    PointerEvent event = MakeEvent(position, hit);
    // Goes to the object that took the press, wherever the pointer is now.
    Deliver<PointerUpListener>(pressObject_.get(), [&](PointerUpListener& l) { l.OnPointerUp(event); });
    Object* click = FindUp<PointerClickListener>(hit);
    // Compares the listening objects, not the graphics hit, so a press on a button's icon and a
    // release on its label still click the button.
    if (clickObject_ && click == clickObject_.get())
        Deliver<PointerClickListener>(click, [&](PointerClickListener& l) { l.OnPointerClick(event); });
    if (dragging_) Deliver<DragListener>(dragObject_.get(), [&](DragListener& l) { l.OnEndDrag(event); });
    // Cleared only after the events above, since OnEndDrag depends on dragging_ and delivery needs
    // the stored objects.
    pressed_ = false;
    dragging_ = false;
    pressObject_.reset();
    clickObject_.reset();
    dragObject_.reset();
    // A finger that leaves the screen leaves every element too.
    Hover(nullptr, event);
    // A pointer resting here does not count as moved, so hovering starts again only with its next
    // movement.
    lastPosition_ = position;
}

}  // namespace marrow
