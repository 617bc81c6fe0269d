#pragma once

#include "escape_image.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sfumatrix::fractal {

// Iterates on a thread of its own, one request at a time, always the newest:
// a request handed in while another is at work cancels that one. Each request
// comes back in passes, a coarse one first (a quarter of the size each way)
// and then the full image, through `deliver`, called on the queue's thread.
class RenderQueue {
public:
    struct Pass {
        std::uint64_t ticket = 0; // of the request it answers
        bool coarse = false;
        EscapeImage image;
    };
    using Deliver = std::function<void(Pass)>;

    explicit RenderQueue(Deliver deliver);
    ~RenderQueue(); // cancels the work under way and waits for the thread
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    // Hands in a request; the returned ticket marks its passes.
    std::uint64_t submit(const IterationRequest& request);

    // Gives back an image the receiver has done with, for a later pass to
    // write into: its pages are then not taken anew for every pass.
    void recycle(EscapeImage spent);

    // How many passes have started iterating so far.
    int passesStarted() const { return passesStarted_.load(); }

    // The size of the coarse pass for an image of `size`.
    static ImageSize CoarseSize(ImageSize size);

private:
    void work();

    Deliver deliver_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<IterationRequest> pending_;
    EscapeImage spare_; // the largest image given back
    std::uint64_t ticket_ = 0;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::atomic<int> passesStarted_{0};
    std::thread thread_;
};

} // namespace sfumatrix::fractal
