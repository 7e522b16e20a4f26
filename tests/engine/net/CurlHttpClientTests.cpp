/*
 * Runs the engine's HTTP client against real servers on the loopback interface. A test sends a
 * request and then steps frames through the driver until the reply is done, because completion is
 * delivered by the main loop. Server handlers run on other threads, so their hit counters are
 * atomic. An answer with an error status keeps that status, while a request that gets no answer
 * reports status 0 and an error text.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/net/CurlHttpClient.h"
#include "tests/support/EngineFixture.h"
#include "tools/fake-backend/FakeBackend.h"

namespace {
class CurlHttpClient : public Testing::EngineFixture {};

// A loopback port bound but never listened on: connecting is refused, and no other test running
// in parallel can take the port while this holds it.
class RefusingPort {
public:
    // Binding with port 0 lets the system choose a free port, and getsockname then tells which. If
    // either call fails, _port stays 0, which the test checks before using it.
    RefusingPort()
    {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { ::close(_fd); }
    int Port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};
} // namespace

TEST_F(CurlHttpClient, SendsMethodHeadersAndBodyAndCompletesOnTheMainLoop)
{
    // The steps are capped at 600 frames, so a reply that never comes fails the test instead of
    // hanging it.
    Tools::FakeBackend backend;
    ASSERT_TRUE(backend.Start());
    auto client = Engine::CurlHttpClient::ForRuntime();
    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Post;
    request.url = backend.ServerUrl() + "/player/logIn";
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    request.body = R"({"gameName":"zorvane","deviceId":"d"})";
    auto reply = client->Send(request);
    EXPECT_FALSE(reply.IsDone()); // replies come with a frame, never inside Send
    ASSERT_TRUE(Driver().StepUntil([&] { return reply.IsDone(); }, 600));
    EXPECT_TRUE(reply.Result().Succeeded());
    EXPECT_NE(reply.Result().body.find("jwtToken"), std::string::npos);
    auto recorded = backend.Requests();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].body, request.body);
    // No login token was sent with this request.
    EXPECT_FALSE(recorded[0].authorized);

    // The same request object is reused without a token, for a route that needs one. The server's
    // refusal is a finished reply with its own status, not a transport failure.
    request.url = backend.ServerUrl() + "/player/getNickname";
    request.method = Engine::HttpMethod::Get;
    request.body.clear();
    auto refused = client->Send(request);
    ASSERT_TRUE(Driver().StepUntil([&] { return refused.IsDone(); }, 600));
    EXPECT_EQ(refused.Result().statusCode, 401);
    EXPECT_EQ(refused.Result().error, "HTTP 401");
}

TEST_F(CurlHttpClient, NoServerIsAFailureWithTheTransportsText)
{
    RefusingPort port;
    ASSERT_NE(port.Port(), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(port.Port()) + "/x";
    auto client = Engine::CurlHttpClient::ForRuntime();
    Engine::HttpRequest request;
    request.url = url;
    auto reply = client->Send(request);
    ASSERT_TRUE(Driver().StepUntil([&] { return reply.IsDone(); }, 600));
    EXPECT_FALSE(reply.Result().Succeeded());
    EXPECT_EQ(reply.Result().statusCode, 0);
    EXPECT_FALSE(reply.Result().error.empty());

    // libcurl can itself read file addresses, so a client that didn't restrict the schemes could
    // succeed here.
    request.url = "file:///etc/passwd"; // only http and https are spoken
    auto file = client->Send(request);
    ASSERT_TRUE(Driver().StepUntil([&] { return file.IsDone(); }, 600));
    EXPECT_FALSE(file.Result().Succeeded());
}

namespace {
// Runs an httplib server on a free loopback port until it goes out of scope.
class Listening {
public:
    // The port is bound before the thread starts, so it is known by the time the constructor
    // returns, and the wait makes sure the server is running by then. Routes must be set up
    // beforehand, since the server thread reads them. The server is held by reference and must
    // outlive this object, so tests declare it first. If binding fails, no thread is started and
    // Port() is not positive.
    explicit Listening(httplib::Server& server) : _server(server)
    {
        _server.set_keep_alive_max_count(1); // close after the reply, so stopping doesn't wait on it
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) return;
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~Listening()
    {
        // listen_after_bind returns once the server is stopped, so stopping comes before the join.
        // Destroying a thread that is still joinable would end the process.
        _server.stop();
        if (_thread.joinable()) _thread.join();
    }
    int Port() const { return _port; }

private:
    httplib::Server& _server;
    std::thread _thread;
    int _port = 0;
};

// Sends a GET through the engine's client and steps frames until the reply is in.
Engine::HttpResponse GetThroughClient(Engine::TestDriver& driver, const std::string& url)
{
    auto client = Engine::CurlHttpClient::ForRuntime();
    Engine::HttpRequest request;
    request.url = url;
    auto reply = client->Send(request);
    EXPECT_TRUE(driver.StepUntil([&] { return reply.IsDone(); }, 600));
    // After a timeout an empty response is returned, so the caller's checks still run without
    // reading a result that isn't there.
    return reply.IsDone() ? reply.Result() : Engine::HttpResponse{};
}
} // namespace

TEST_F(CurlHttpClient, ARedirectIsReturnedAsItIsAndNeverFollowed)
{
    httplib::Server server;
    std::atomic<int> followed{0};
    server.Get("/old", [](const httplib::Request&, httplib::Response& response) {
        response.status = 302;
        response.set_header("Location", "/new");
    });
    // The target route exists and would answer, so a client that followed the redirect would raise
    // the counter.
    server.Get("/new", [&](const httplib::Request&, httplib::Response& response) {
        ++followed;
        response.set_content("{}", "application/json");
    });
    Listening listening(server);
    ASSERT_GT(listening.Port(), 0);
    auto reply = GetThroughClient(Driver(), "http://127.0.0.1:" + std::to_string(listening.Port()) + "/old");
    EXPECT_EQ(reply.statusCode, 302);
    EXPECT_EQ(followed.load(), 0);
}

namespace {
// Writes a throwaway self-signed certificate for 127.0.0.1 and its key: a server no client
// should trust.
bool WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key)
{
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    if (!pkey || !x509) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from now for 3600 seconds, so the certificate is not refused for its dates.
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Using the subject as the issuer is what makes it self-signed. Signing comes after the other
    // fields are set, because the signature covers them.
    X509_set_issuer_name(x509, name);
    bool ok = X509_sign(x509, pkey, EVP_sha256()) > 0;
    FILE* certFile = std::fopen(certificate.c_str(), "wb");
    FILE* keyFile = std::fopen(key.c_str(), "wb");
    // The short circuit keeps the PEM writers away from a file that didn't open. Closing the files
    // below flushes them, which has to happen before the server loads them.
    ok = ok && certFile && keyFile && PEM_write_X509(certFile, x509) &&
         PEM_write_PrivateKey(keyFile, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    if (certFile) std::fclose(certFile);
    if (keyFile) std::fclose(keyFile);
    X509_free(x509);
    EVP_PKEY_free(pkey);
    return ok;
}
} // namespace

TEST_F(CurlHttpClient, AServerWithAnUntrustedCertificateIsRefused)
{
    auto certificate = DataDir() / "cert.pem";
    auto key = DataDir() / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(certificate, key));
    // The constructor loads both files, so they must be complete by now; is_valid() tells whether
    // that worked.
    httplib::SSLServer server(certificate.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> served{0};
    server.Get("/x", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content("{}", "application/json");
    });
    Listening listening(server);
    ASSERT_GT(listening.Port(), 0);
    auto reply = GetThroughClient(Driver(), "https://127.0.0.1:" + std::to_string(listening.Port()) + "/x");
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_EQ(reply.statusCode, 0);
    EXPECT_FALSE(reply.error.empty());
    // The connection fails in the TLS handshake, so the request never reaches the handler.
    EXPECT_EQ(served.load(), 0);
}
