#pragma once

#include "bake/cars/BodyLoft.h"
#include "bake/cars/Bodywork.h"
#include "bake/cars/Regions.h"

namespace Ovyn::Bake {

/// Turns a bare shell into a car's skin: cuts arches, panels and windows into it, then the recipe's lamps and grilles.
class Coachwork {
public:
    Coachwork(const Recipe& recipe, const BodyLines& lines, Detail detail, Bodywork& bodywork);

    void Build();

private:
    // CoachworkPanels.cpp
    void MarkPanels();
    void MarkPanel(const Region& region, const std::string& panel);
    void CutArches();
    void AddArchLips();
    void CloseUnderside();
    void CutWindows();
    void CutWindow(const Region& region, const std::string& frameLook);
    void DrawSeams();

    // CoachworkPatches.cpp
    void ApplyPatch(const Recipe& patch);
    void Sink(const FaceList& faces, const Recipe& patch);
    void Overlay(const Shell& ground, const Region& region, const std::string& look, int layer);
    void OverlayBars(const Shell& ground, const View& view, const Outline& outline, const Recipe& bars, int layer);

    // Coachwork.cpp
    /// Without a look, it has that of the faces beside it.
    void AddMoulding(const std::vector<ShellEdge>& edges, const Outline& profile,
                     const std::optional<std::string>& look);
    void AddBeading(const FaceList& faces, float width, const std::string& look);
    void AddShell(const Shell& finished);
    Vec2 SkinCoordinates(const ShellPoint& point) const;

    Recipe recipe;
    const BodyLines& lines;
    Detail detail;
    Bodywork& bodywork;
    Shell shell;
};

}  // namespace Ovyn::Bake
