#include "engine/ui/InterfaceSystem.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Assets.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Interface.h"

namespace Ovyn {
namespace {

bool IsClippedAway(const Widget& widget) {
    if (!widget.Paint.Clip) return false;
    const Rect rect = widget.Frame->ScreenRect();
    return glm::any(glm::lessThan(rect.Max(), widget.Paint.Clip->Min())) ||
           glm::any(glm::greaterThan(rect.Min(), widget.Paint.Clip->Max()));
}

void PlayClick() {
    if (!World::Current().FindSystem<AudioSystem>()) return;
    if (auto click = Assets::TryLoad<SoundClip>("Interface/Click")) SoundSource::PlayOnce(std::move(click));
}

}  // namespace

InterfaceSystem::InterfaceSystem() {
    Input::Reset();
    Interface::OnTap().Subscribe(subscriber, PlayClick);
    // A scene loads behind a cover: the fields of its glyphs are made then, and not when a panel opens.
    // The first picture comes before all else: what it does not show waits for the next cover.
    Scenes::OnLoaded.Subscribe(subscriber, [this](Scene&, LoadMode) { hasNewScene = hasPainted; });
    ScreenOverlay().Subscribe(subscriber, [this](FlatBatch& batch) {
        PrepareScenes();
        Paint(ScreenWidgets(), batch);
        hasPainted = true;
    });
}

void InterfaceSystem::BeginFrame() {
    Input::BeginFrame(Time::UnscaledDelta());
    pointers.Update();
    atlas.MakeRoom();
}

void InterfaceSystem::Layout() {
    Interface::UpdateLayout();
}

void InterfaceSystem::Paint(const std::vector<Widget>& widgets, FlatBatch& batch) {
    const FlatBatch::Mark start = batch.End();
    PaintOnce(widgets, batch);
    // Glyphs seen for the first time were left out: made together, they cost a fraction of what they do singly.
    if (!atlas.MakeReady()) return;
    batch.Rewind(start);
    PaintOnce(widgets, batch);
}

void InterfaceSystem::Prepare(std::span<const Glyph* const> glyphs) {
    for (const Glyph* glyph : glyphs) atlas.Find(*glyph);
}

void InterfaceSystem::PrepareScenes() {
    if (!std::exchange(hasNewScene, false)) return;
    std::vector<const Glyph*> glyphs;
    for (const Graphic* graphic : Scenes::FindAll<Graphic>(Inactive::Include)) graphic->ListGlyphs(glyphs);
    Prepare(glyphs);
}

void InterfaceSystem::PaintOnce(const std::vector<Widget>& widgets, FlatBatch& batch) {
    Painter painter(batch, atlas);
    for (const Widget& widget : widgets) {
        const float scale = Length(Vec3(widget.Paint.Transform[1]));
        if (widget.Paint.Alpha <= 0 || scale <= 0 || IsClippedAway(widget)) continue;
        painter.Begin(widget.Paint, 1 / scale);
        for (const auto& component : widget.Frame->Node().Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsEnabled()) graphic->Paint(painter, widget.Frame->LocalRect());
        }
    }
}

}  // namespace Ovyn
