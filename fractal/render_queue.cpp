#include "render_queue.h"

#include "fast_iteration.h"

#include <algorithm>
#include <utility>

namespace sfumatrix::fractal {

RenderQueue::RenderQueue(Deliver deliver)
    : deliver_(std::move(deliver)), thread_([this] { work(); })
{
}

RenderQueue::~RenderQueue()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::uint64_t RenderQueue::submit(const IterationRequest& request)
{
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        pending_ = request;
        ticket = ++ticket_;
        cancel_ = true; // whatever runs now is out of date
    }
    wake_.notify_one();
    return ticket;
}

void RenderQueue::recycle(EscapeImage spent)
{
    std::lock_guard lock(mutex_);
    if (spent.counts.capacity() > spare_.counts.capacity())
        spare_ = std::move(spent);
}

ImageSize RenderQueue::CoarseSize(ImageSize size)
{
    return {std::max(1, size.width / 4), std::max(1, size.height / 4)};
}

void RenderQueue::work()
{
    for (;;) {
        IterationRequest request;
        std::uint64_t ticket = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
            if (stopping_)
                return;
            request = *pending_;
            pending_.reset();
            ticket = ticket_;
            cancel_ = false;
        }
        IterationRequest coarse = request;
        coarse.size = CoarseSize(request.size);
        for (const IterationRequest* pass : {&coarse, &request}) {
            ++passesStarted_;
            EscapeImage image;
            if (pass != &coarse) {
                std::lock_guard lock(mutex_);
                image = std::exchange(spare_, EscapeImage{});
            }
            if (!IterateFastInto(*pass, image, {BestKernel(), 0, &cancel_})) {
                recycle(std::move(image));
                break; // a newer request is waiting
            }
            deliver_(Pass{ticket, pass == &coarse, std::move(image)});
        }
    }
}

} // namespace sfumatrix::fractal
