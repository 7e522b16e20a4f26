#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/net/FakeHttpClient.h"
#include "game/Services/Online/OnlineService.h"
#include "tests/support/EngineFixture.h"

namespace OnlineTesting {

using DragRacing::Services::Online::OnlineService;
using HttpError = OnlineService::HttpRequestException;

constexpr const char* Server = "https://api.test/redeem";
constexpr const char* DeviceId = "0f8fad5b-d9cb-469f-a165-70867728950e";

// A client over the scripted HTTP fake; the script answers the sign-in with tokens "T1"/"R1".
class OnlineFixture : public Testing::EngineFixture {
protected:
    OnlineFixture();

    std::shared_ptr<OnlineService> SignedIn(std::string server = Server);
    std::shared_ptr<OnlineService> Make(std::string server = Server);

    template <class T>
    bool Finish(const Engine::Async<T>& operation, int frames = 20)
    {
        return Driver().StepUntil([&] { return operation.IsDone(); }, frames);
    }
    template <class T>
    static HttpError ErrorOf(const Engine::Async<T>& operation)
    {
        try {
            operation.Result();
        } catch (const HttpError& error) {
            return error;
        } catch (const std::exception& error) {
            ADD_FAILURE() << "not the client's error: " << error.what();
            return HttpError("none");
        }
        ADD_FAILURE() << "the operation succeeded";
        return HttpError("none");
    }
    // Paths after the server address, e.g. "player/logIn".
    std::string PathOf(size_t request) const;

    std::shared_ptr<Engine::FakeHttpClient> http = std::make_shared<Engine::FakeHttpClient>();
    // Per path (with query), the reply; unlisted paths answer 200 "{}".
    std::map<std::string, std::function<Engine::HttpResponse(const Engine::HttpRequest&)>> replies;
};

} // namespace OnlineTesting
