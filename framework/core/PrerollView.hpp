#pragma once
#include <functional>
#include <memory>

#include "platform/events/EventDispatcher.hpp"
#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/tween/Tweener.hpp"

namespace native {
class Bitmap;
}

namespace ambrix {

// The start-up picture on the native stage: the preroll fitted into the viewport with a
// loading bar ("AssetFirstPreroll", its fill child "begun") that follows the asset
// stores' progress, and the border strips that fill the bars the "all" mode leaves.
// Each picture counts one readiness step once it is drawn (or at once when there is none).
// The preroll and its bar go at clear(); the borders stay for the whole run.
class PrerollView {
public:
    static constexpr const char* BAR_SYMBOL = "AssetFirstPreroll";
    static constexpr const char* BAR_FILL = "begun";
    static constexpr double BAR_WIDTH = 724;
    static constexpr const char* DIFFERENT_RESOLUTION = "Preroll screen has difference resolution by game's resolution";

    using StepDone = std::function<void()>;

    PrerollView(std::shared_ptr<native::NativeStage> stage, platform::Rect viewPort, platform::Rect resolution, bool noBorder,
                StepDone stepDone);
    ~PrerollView();

    // The two pictures, each a path to load or nothing; a path that cannot be loaded
    // counts its step as if none was given.
    void start(const std::string& preroll, const std::string& border);
    void clear();
    bool showing() const { return _bmpPreloader != nullptr; }

private:
    void drawPreroll(const platform::Bitmap& picture);
    void drawBorder(const platform::Bitmap& picture);
    void showProgress(double progress);

    std::shared_ptr<native::NativeStage> _stage;
    platform::Rect _viewPort;
    platform::Rect _resolution;
    bool _noBorder;
    StepDone _stepDone;
    std::shared_ptr<native::Bitmap> _bmpPreloader;
    std::shared_ptr<native::NativeDisplayObject> _mcPreloader;
    platform::Subscription _progress;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
