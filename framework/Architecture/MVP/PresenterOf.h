#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Architecture/MVP/Presenter.h"

namespace Korrin::Architecture::MVP {

// A presenter that owns one view: the first component of type T on its own object.
template <class T>
class PresenterOf : public Presenter {
public:
    IView* GetView() override
    {
        T* view = GetGameObject()->template GetComponent<T>();
        _view = view;
        auto* object = dynamic_cast<Engine::Object*>(view);
        _viewHandle = object ? object->Handle() : nullptr;
        return dynamic_cast<IView*>(view);
    }
    // The view, or none (never found, or destroyed).
    T* View() const { return _viewHandle && _viewHandle->object ? _view : nullptr; }

    // Without a view the request logs an error and does nothing else: the presenter is not
    // shown, so it neither reports itself shown nor calls back.
    void ShowView(ViewCallback callback = {}) override
    {
        IView* view = dynamic_cast<IView*>(View());
        if (!view) {
            MissingView("ShowView");
            return;
        }
        Engine::Ref<PresenterOf> self(this);
        view->SetActive(true, [self, callback] {
            if (auto* p = self.Get()) p->Done(true, callback);
        });
    }
    void HideView(ViewCallback callback = {}) override
    {
        IView* view = dynamic_cast<IView*>(View());
        if (!view) {
            MissingView("HideView");
            return;
        }
        Engine::Ref<PresenterOf> self(this);
        view->SetActive(false, [self, callback] {
            if (auto* p = self.Get()) p->Done(false, callback);
        });
    }
    void SetFocus(bool focus) override
    {
        if (auto* focusable = dynamic_cast<IFocusable*>(View())) focusable->SetFocus(focus);
    }

protected:
    void Initialize() override
    {
        Presenter::Initialize();
        if (auto* view = dynamic_cast<IView*>(View())) view->InvokeInitialization(*ServiceLocator());
    }
    void Deinitialize() override
    {
        Presenter::Deinitialize();
        if (auto* view = dynamic_cast<IView*>(View())) view->InvokeDeinitialization();
    }
    virtual void ViewShowed() {}
    virtual void ViewHidden() {}

private:
    // On show the flag changes before the hook, on hide after it.
    void Done(bool showed, const ViewCallback& callback)
    {
        if (showed) {
            SetIsShowed(true);
            ViewShowed();
        } else {
            ViewHidden();
            SetIsShowed(false);
        }
        if (callback) callback();
    }
    void MissingView(const char* operation) const
    {
        Engine::Log::Error(std::string(operation) + " on a presenter without a view: " + GetGameObject()->Path());
    }

    T* _view = nullptr;
    std::shared_ptr<Engine::ObjectHandle> _viewHandle;
};

} // namespace Korrin::Architecture::MVP
