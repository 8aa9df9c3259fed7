#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace controls {

// A window that is opened again and again, each time from its declared
// state: using it after it was unloaded (or before it ever existed) creates
// a fresh form. The unloaded form lives on until then, because it is usually
// unloaded by one of its own handlers, which is still running at that moment.
template <typename FormType>
class FormInstance {
public:
    using Factory = std::function<std::unique_ptr<FormType>()>;

    explicit FormInstance(Factory create) : create_(std::move(create)) {}

    // The form, a fresh one when none is open.
    FormType& get()
    {
        if (!form_ || form_->isUnloaded())
            form_ = create_();
        return *form_;
    }
    FormType* operator->() { return &get(); }

    // The open form, or nullptr when none is open; creates nothing.
    FormType* open() const { return form_ && !form_->isUnloaded() ? form_.get() : nullptr; }

private:
    Factory create_;
    std::unique_ptr<FormType> form_;
};

}  // namespace controls
