#include "engine/ui/InterfaceSystem.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Assets.h"
#include "engine/platform/Input.h"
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
    ScreenOverlay().Subscribe(subscriber, [this](FlatBatch& batch) { Paint(ScreenWidgets(), batch); });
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
