/*
 * Draws a frame in two stages: the cameras paint into an offscreen scene target, then that picture
 * goes to the window or to a target in memory, with the overlay on top. Painters owns the device
 * and all state that lasts between frames, and Graphics only forwards to it. DrawFrame and
 * Screenshot share PaintFrame and so show the same content, while Photograph paints a single
 * camera into a target of its own. Each picture starts with BeginPicture, which resets the
 * statistics and moves texture uploads along.
 */
#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Gathering.h"
#include "engine/render/Movie.h"
#include "engine/render/gl/ShotPainter.h"
#include "engine/scene/Time.h"

namespace Ovyn {
namespace {

constexpr int kUsualSamples = 4;

glm::ivec2 ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// From the back to the front, without those that another hides completely.
std::vector<Camera*> CamerasToDraw() {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::ranges::sort(cameras, {}, &Camera::Depth);
    const auto fillsScreen = [](const Camera* camera) { return camera->Viewport == Rect{0, 0, 1, 1}; };
    const auto cover = std::find_if(cameras.rbegin(), cameras.rend(), fillsScreen);
    // A reverse iterator's base lies one past its element, hence the -1. With cameras A, B, C from
    // back to front and B filling the screen, A is erased and B becomes the first.
    if (cover != cameras.rend()) cameras.erase(cameras.begin(), cover.base() - 1);
    return cameras;
}

void ReportErrors() {
    if (const GLenum error = glGetError()) Log::Error("[Graphics] OpenGL reports the error {:#x}.", error);
}

}  // namespace

// Member order matters here: the shot painter is built from the device, so the device must be
// declared before it, and is destroyed after it.
class Graphics::Painters {
public:
    explicit Painters(const GraphicsOptions& options) : options(options) {
        if (options.Multisampling == GraphicsOptions::kAutomatic) {
            // The device member already exists when the constructor's body runs, so it can be
            // asked. `this->` is needed because the parameter hides the member of the same name.
            this->options.Multisampling = device.IsSoftware() ? 0 : kUsualSamples;
        }
        glDepthFunc(GL_LEQUAL);
        // Expects colours already multiplied by their alpha. A colour with alpha 0 is then purely
        // added to what lies beneath.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    /// Into `target`, or into the window when there is none.
    void PaintFrame(const Gl::Target* target) {
        BeginPicture();
        // While a movie plays no camera is drawn, so the picture stays 0 and the frame is cleared
        // to black beneath the movie.
        const std::vector<Camera*> cameras = MoviePlayer::Playing() ? std::vector<Camera*>() : CamerasToDraw();
        const GLuint picture = cameras.empty() ? 0 : PaintScene(cameras);

        if (target) {
            target->Bind();
        } else {
            // Bound only now, because painting the scene binds the scene's own target.
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, Screen::Width(), Screen::Height());
        }
        glDisable(GL_DEPTH_TEST);
        // The scene target survives from earlier frames, so its existence alone does not mean that
        // this frame has a picture.
        picture&& scene ? ShowScene(picture, scene->Size()) : ClearToBlack();
        PaintOverlay();
        device.Stats.Pictures = device.Uploads.Pictures();
        ReportErrors();
    }

    Bitmap Photograph(const Camera& camera, glm::ivec2 size) {
        BeginPicture();
        // Twice the size with 4 samples a pixel, then halved: each final pixel averages 2 x 2
        // pixels, or 16 samples.
        const Gl::Target target(size * 2, kUsualSamples);
        Shot shot = GatherShot(camera, static_cast<float>(size.x) / size.y, options.Shadows);
        // A camera that covers only part of the screen still fills its photograph.
        shot.Viewport = {0, 0, 1, 1};
        device.Uploads.SetPatient(true);
        shotPainter.Paint(shot, target);
        device.Uploads.SetPatient(false);
        ReportErrors();
        return target.Read().Halved();
    }

    Bitmap Screenshot(bool whole) {
        const Gl::Target target(ScreenSize(), 0);
        device.Uploads.SetPatient(whole);
        PaintFrame(&target);
        // Patience must end with this picture, or later frames would also wait for textures meant
        // to be readied in the background.
        device.Uploads.SetPatient(false);
        return target.Read();
    }

    DrawStats Stats() const { return device.Stats; }

private:
    void BeginPicture() {
        device.Stats = {};
        device.Uploads.DropUnused(Time::UnscaledNow());
        device.Uploads.CarryOnReadying();
    }

    GLuint PaintScene(const std::vector<Camera*>& cameras) {
        // At a scale of 0.5, a 1920 x 1080 screen gives a 960 x 540 scene. The lower bound of 1
        // keeps the target valid when the window has no area.
        const glm::ivec2 size = glm::max(glm::ivec2(Vec2(ScreenSize()) * Clamp(options.Scale, 0.1f, 2)), 1);
        if (!scene || scene->Size() != size) scene.emplace(size, options.Multisampling);
        // If the backmost camera leaves part of the target uncovered, that part would keep the
        // previous frame's picture. `cameras` must not be empty.
        if (cameras.front()->Viewport != Rect{0, 0, 1, 1}) {
            scene->Bind();
            ClearToBlack();
        }
        for (const Camera* camera : cameras)
            shotPainter.Paint(GatherShot(*camera, camera->Aspect(), options.Shadows), *scene);
        return scene->Finish();
    }

    void ShowScene(GLuint picture, glm::ivec2 size) {
        // Edges are smoothed here only when multisampling has not already done it.
        const unsigned features = options.Multisampling > 1 ? 0u : Gl::kSmoothEdges;
        Gl::Set(device.Programs.Use(Gl::Shader::Resolve, features).TexelSize, 1.0f / Vec2(size));
        device.Uploads.BindPicture(picture);
        glDisable(GL_BLEND);
        device.FillViewport();
    }

    void PaintOverlay() {
        overlay.Clear();
        if (const MoviePlayer* player = MoviePlayer::Playing()) {
            player->AddPicture(overlay);
        } else {
            ScreenOverlay().Raise(overlay);
        }
        const Vec2 size = ScreenSize();
        // One unit is one pixel, with the origin at the bottom left.
        device.DrawFlat(overlay, glm::ortho(0.0f, size.x, 0.0f, size.y), kWhite, true);
    }

    GraphicsOptions options;
    Gl::Device device;
    Gl::ShotPainter shotPainter{device};
    std::optional<Gl::Target> scene;
    FlatBatch overlay;
};

Graphics::Graphics(const GraphicsOptions& options) : painters(std::make_unique<Painters>(options)) {}

// Defined here, where Painters is a complete type, as the unique_ptr needs in order to delete it.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    painters->PaintFrame(nullptr);
}

Bitmap Graphics::Screenshot(bool whole) {
    return painters->Screenshot(whole);
}

Bitmap Graphics::Photograph(const Camera& camera, int width, int height) {
    return painters->Photograph(camera, {width, height});
}

void Graphics::Wait() const {
    glFinish();
}

DrawStats Graphics::Stats() const {
    return painters->Stats();
}

}  // namespace Ovyn
