/*
 * Scripts the HTTP fake behind the online tests and builds clients over it. The constructor
 * installs one responder that looks a path up in replies first and then falls back to fixed
 * answers. SignedIn drives a new client through its login and wipes the requests and logs, so a
 * test sees only what it causes itself.
 */
#include "tests/game/Services/Online/OnlineTestSupport.h"

#include "game/Services/Online/PersistentDeviceID.h"

namespace OnlineTesting {

OnlineFixture::OnlineFixture()
{
    DragRacing::Services::Online::PersistentDeviceID::SetID(DeviceId);
    http->Respond = [this](const Engine::HttpRequest& request) {
        // The 8 is the length of "/redeem/", so ".../redeem/player/logIn" gives "player/logIn".
        std::string path = request.url.substr(request.url.find("/redeem/") + 8);
        // Looked up before the built-in sign-in, so a test can script its own "player/logIn"
        // answer.
        if (auto it = replies.find(path); it != replies.end()) return it->second(request);
        if (path == "player/logIn")
            return Engine::HttpResponse::FromStatus(
                200, R"({"id":77,"nickname":"Ace","jwtToken":"T1","refreshToken":"R1"})");
        return Engine::HttpResponse::FromStatus(200, "{}");
    };
}

std::shared_ptr<OnlineService> OnlineFixture::Make(std::string server)
{
    return OnlineService::Create(std::move(server), "zorvane", std::nullopt, http);
}

std::shared_ptr<OnlineService> OnlineFixture::SignedIn(std::string server)
{
    auto service = Make(std::move(server));
    auto wait = service->WaitForLogin();
    EXPECT_TRUE(Finish(wait));
    http->ClearRequests();
    Logs().Clear();
    return service;
}

std::string OnlineFixture::PathOf(size_t request) const
{
    const auto& url = http->Requests().at(request).url;
    return url.substr(url.find("/redeem/") + 8);
}

} // namespace OnlineTesting
