#pragma once

// Which attributes a decal's vertices carry, and where they come from.
namespace Ovyn::DecalProjection {

/// Presets of the four modes below; `Advanced` leaves them free.
enum class ProjectionMode {
    Diffuse,
    BumpedDiffuse,
    LightmappedDiffuse,
    LightmappedBumpedDiffuse,
    BumpOfTarget,
    Advanced
};
enum class UVMode { Project, TargetUV, TargetUV2, ProjectWrapped };
enum class UV2Mode { None, Project, TargetUV, TargetUV2, Lightmapping, ProjectWrapped };
enum class NormalsMode { None, Target };
enum class TangentsMode { None, Project, Target };

enum class LightmapUpdateMode { Always, OnOptimize };
enum class TextureAtlasType { Builtin, Reference };
enum class MeshMinimizerMode { Never, Always, OnOptimize };

/// The minimizer's error bounds, unless they are set.
inline constexpr float kDefaultMinimizerError = 0.0001f;

/// For a `UVMode` or a `UV2Mode`: the coordinates are computed from the projector.
template <class Mode>
constexpr bool IsProjected(Mode mode) {
    return mode == Mode::Project || mode == Mode::ProjectWrapped;
}

/// The coordinates are copied from the target.
template <class Mode>
constexpr bool IsCopied(Mode mode) {
    return mode == Mode::TargetUV || mode == Mode::TargetUV2;
}

}  // namespace Ovyn::DecalProjection
