/*
 * Sends the client's web requests to a small local server and checks what is sent, what comes back
 * and how requests end. Each callback of a request adds a line to a shared list, so a missing or
 * doubled outcome shows. The network runs in real time but time-outs count game time, so a test
 * first waits until a request has arrived and then moves the clock. Later tests cover what is
 * built on these requests: avatars, the coin balance and problem reports. The last test checks
 * e-mail addresses and needs no server.
 */
#include "foundation/CrashReporter.h"
#include "foundation/LoadImage.h"
#include "foundation/ModelLocator.h"
#include "foundation/RegexUtilities.h"
#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "foundation/core/Utils.h"
#include "platform/ui/Http.h"
#include "support/fixture/GameTest.h"
#include "support/net/WebServer.h"

#include <future>

using Support::WebServer;
using namespace testing;

namespace {

class Web : public Support::GameTest {
protected:
    void SetUp() override {
        Config::WEB_URL = server.url();
        start();
    }

    // Only prepares the request; the caller sends it. Its end appears in the list as done, fail or
    // timed out, and the 8 seconds are game time.
    WWWClient request(const std::string& url, Ui::Component* owner) {
        WWWClient www(owner, url);
        www.Timeout = 8;
        www.OnDone = [this](const WebReply& reply) { outcomes.push_back("done " + reply.text); };
        www.OnFail = [this](const WebReply& reply) { outcomes.push_back("fail " + reply.error); };
        www.OnDisposed = [this] { outcomes.push_back("timed out"); };
        return www;
    }

    // Gives the one outcome, and a text of its own if there were none or several, so a callback
    // that runs twice fails the comparison. The client object is gone once Request returns, so the
    // request must live on without it.
    std::string outcomeOf(const std::string& url) {
        outcomes.clear();
        request(url, &stage().persistent()).Request();
        finishWebRequests();
        return outcomes.size() == 1 ? outcomes[0] : "no single outcome";
    }

    // Separates real time from game time: without it, the clock could pass the time-out before the
    // request had left.
    void awaitArrival(std::string_view path) {
        ASSERT_TRUE(waitForNetwork([&] { return !server.requests(path).empty(); }));
    }

    WebServer server;
    std::vector<std::string> outcomes;
    ModelLocator& model = ModelLocator::getInstance();
};

// A request without fields goes out as GET, one with fields as POST.
TEST_F(Web, FieldsMakeAFormPost) {
    server.route("/echo", [](const WebServer::Request& sent) { return WebServer::Response{sent.method + sent.body}; });
    EXPECT_EQ(outcomeOf(server.url() + "/echo/a%2Fb%2B"), "done GET");

    WWWClient www = request(server.url() + "/echo", &stage().persistent());
    // Fields keep the order in which they were added, and an empty value is still sent. Signs that
    // would split the form are escaped, and é becomes its two UTF-8 bytes C3 and A9.
    www.AddData("b", "x&y=é");
    www.AddData("a", "");
    www.Request();
    finishWebRequests();
    EXPECT_EQ(outcomes.back(), "done POSTb=x%26y%3D%C3%A9&a=");
    // The escapes in the path arrive as they were written: %2F was neither decoded to a slash nor
    // escaped a second time.
    EXPECT_EQ(server.requests()[0].path, "/echo/a%2Fb%2B");
    EXPECT_EQ(server.requests()[1].headers.at("content-type"), "application/x-www-form-urlencoded");
}

TEST_F(Web, FailsWithoutQuotingTheAddress) {
    server.route("/away", {.status = 302, .extraHeaders = "Location: file:///etc/passwd\r\n"});
    // The temporary server is gone at the end of this line, which leaves a port where nobody
    // listens.
    const int closedPort = Support::LoopbackServer().port();
    EXPECT_EQ(outcomeOf(server.url() + "/secret"), "fail 404 Refused");
    // Covers a refused connection, a redirect to a local file, schemes that are not web addresses,
    // and a host that cannot exist, as names under .invalid are reserved. Each must fail with a
    // text that leaves the address out.
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(closedPort) + "/secret", server.url() + "/away",
                                   std::string("file:///etc/passwd"), std::string("qrc:/Langs/EN.txt"),
                                   std::string("data:,secret"), std::string("https://varlo.invalid/secret")})
        EXPECT_THAT(outcomeOf(url), AllOf(StartsWith("fail "), Not(HasSubstr("secret")))) << url;
}

TEST_F(Web, FollowsRedirectsWithinTheServiceOnly) {
    WebServer elsewhere;
    elsewhere.route("/", {"from elsewhere"});
    const std::string port = server.url().substr(server.url().rfind(':'));
    const auto redirect = [](const std::string& to) {
        return WebServer::Response{.status = 302, .extraHeaders = "Location: " + to + "\r\n"};
    };
    server.route("/here", {"from the service"});
    server.route("/moved", redirect(server.url() + "/here"));
    server.route("/relative", redirect("/here"));
    server.route("/port", redirect(elsewhere.url() + "/"));
    // The same machine and port under another name is another host, and is refused.
    server.route("/host", redirect("http://localhost" + port + "/here"));
    server.route("/scheme", redirect("https://127.0.0.1" + port + "/here"));
    // The first hop stays on the service and the second leaves it, so the target must be checked
    // at each hop and not just at the first.
    server.route("/twice", redirect("/port"));
    const std::pair<const char*, Matcher<std::string>> cases[]{
        {"/moved", "done from the service"}, {"/relative", "done from the service"}, {"/port", StartsWith("fail ")},
        {"/host", StartsWith("fail ")},      {"/scheme", StartsWith("fail ")},       {"/twice", StartsWith("fail ")},
    };
    for (const auto& [path, outcome] : cases)
        EXPECT_THAT(outcomeOf(server.url() + path), outcome) << path;
    EXPECT_THAT(elsewhere.requests(), IsEmpty());
    // The two are /moved and /relative. The redirects by host and scheme point to the same path
    // and must not have reached it.
    EXPECT_THAT(server.requests("/here"), SizeIs(2));
    EXPECT_EQ(Ui::HttpRequest::underWay(), 0);
}

TEST_F(Web, RefusesACertificateThatNobodyVouchesFor) {
    // The server takes a free port itself and says which: one picked here could be taken by another test before the
    // server binds it. It ends with its one connection, or with the test's own time-out if that never comes.
    const std::string serve =
        "cd $(mktemp -d) && openssl req -x509 -newkey rsa:2048 -nodes -keyout key -out cert "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null && timeout 900 "
        "openssl s_server -www -naccept 1 -key key -cert cert -accept 127.0.0.1:0 2>&1; rm -r $PWD";
    // Closing the pipe waits for the shell to end, which it does after the one connection the
    // server accepts. Thus the temporary directory is removed before the test is over.
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(serve.c_str(), "r"), pclose);
    std::array<char, 200> line{};
    constexpr std::string_view ACCEPTS = "ACCEPT 127.0.0.1:";
    // Skips whatever is printed before the port. If the command ends early, fgets gives null and
    // the test fails here instead of looping.
    while (!std::string_view(line.data()).starts_with(ACCEPTS))
        ASSERT_NE(std::fgets(line.data(), line.size(), output.get()), nullptr);
    const std::string port = std::to_string(Utils::parseInt(std::string_view(line.data()).substr(ACCEPTS.size())));
    EXPECT_THAT(outcomeOf("https://127.0.0.1:" + port), AllOf(StartsWith("fail "), HasSubstr("Ssl")));
}

TEST_F(Web, TimesOutOnGameTime) {
    server.route("/", WebServer::Response::silence());
    request(server.url() + "/slow", &stage().persistent()).Request();
    awaitArrival("/slow");
    // Just under the 8 seconds set by request; the wait after it steps over them.
    wait(7.9);
    EXPECT_THAT(outcomes, IsEmpty());
    wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("timed out"));
    // A time-out must also break off the transfer, not merely report it.
    EXPECT_EQ(Ui::HttpRequest::underWay(), 0);
}

TEST_F(Web, SendsEachRequestOnceThoughTheServiceHangsUp) {
    server.route("/", WebServer::Response::hangUp());
    // Both methods count: a GET may be repeated without harm, but a charge sent twice would be
    // taken twice.
    for (const bool post : {true, false}) {
        outcomes.clear();
        WWWClient www = request(server.url() + (post ? "/charge" : "/balance"), &stage().persistent());
        if (post)
            www.AddData("coins", "5");
        www.Request();
        finishWebRequests();
        EXPECT_THAT(outcomes, ElementsAre(StartsWith("fail "))) << post;
    }
    // A second connection, if any, would have come before the failure was reported.
    EXPECT_THAT(server.requests("/balance"), SizeIs(1));
    EXPECT_THAT(server.requests("/charge"), SizeIs(1));
}

// What a service sends stops being read at the bound, and is not buffered beyond it first: an endless reply would
// otherwise fill memory faster than the frames take it.
TEST_F(Web, ReadsAReplyUpToItsBoundAndNoFurther) {
    constexpr std::size_t BOUND = 16 << 20;
    // A reply of exactly the bound, 16 MiB, is still taken in full.
    server.route("/whole", {std::string(BOUND, 'w')});
    WWWClient whole(&stage().persistent(), server.url() + "/whole");
    std::size_t arrived = 0;
    whole.OnDone = [&](const WebReply& reply) { arrived = reply.text.size(); };
    whole.Request();
    finishWebRequests();
    EXPECT_EQ(arrived, BOUND);

    // Qt takes the limit from a call that is posted as the transfer starts, which the reply must not outrun: the
    // service answers once the frame after the request has run.
    Support::LoopbackServer endless;
    // These flags are shared between two threads, hence atomic. They are declared before the
    // thread, whose destructor joins it, so they outlive it.
    std::atomic<bool> asked = false;
    std::atomic<bool> answer = false;
    std::atomic<std::size_t> sent = 0;
    std::jthread service([&] {
        const auto client = endless.accept();
        std::array<char, 4096> buffer{};
        // Reads up to the empty line that ends the request's head, which may come in several
        // pieces.
        for (std::string head; client && head.find("\r\n\r\n") == std::string::npos;) {
            const auto got = client->read(buffer);
            if (!got || got->empty())
                return;
            head += *got;
        }
        asked = true;
        std::ignore = Support::eventually([&] { return answer.load(); });
        // The size of a chunk is written in hexadecimal: 10000 is 65536, the same as 1 << 16. A
        // chunked reply names no total length, so the client can notice the excess only while it
        // reads.
        const std::string chunk = "10000\r\n" + std::string(1 << 16, 'x') + "\r\n";
        if (client->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"))
            while (sent < 16 * BOUND && client->write(chunk))
                sent += chunk.size();
    });
    outcomes.clear();
    request("http://127.0.0.1:" + std::to_string(endless.port()) + "/login", &stage().persistent()).Request();
    ASSERT_TRUE(waitForNetwork([&] { return asked.load(); }));
    answer = true;
    finishWebRequests();
    EXPECT_THAT(outcomes, ElementsAre("fail Reply too large"));
    service.join();
    // Read after the join, when the count is final. It may exceed the bound by what the socket
    // buffers hold, but not by another 16 MiB.
    EXPECT_LT(sent, 2 * BOUND);
}

TEST_F(Web, TakesTheTimeOutAndCallbacksGivenAfterTheRequest) {
    server.route("/", WebServer::Response::silence());
    server.route("/quick", {"fine"});
    WWWClient quick(&stage().persistent(), server.url() + "/quick");
    quick.Request();
    // Set after the request was sent, yet it is called: the request takes its callbacks when it
    // ends and not when it starts.
    quick.OnDone = [this](const WebReply& reply) { outcomes.push_back("done " + reply.text); };
    finishWebRequests();
    frame();
    EXPECT_THAT(outcomes, ElementsAre("done fine"));

    WWWClient slow(&stage().persistent(), server.url() + "/slow");
    slow.Request();
    // The new limit also holds for the request under way, so it ends at 3 s.
    slow.Timeout = 3;
    slow.OnDisposed = [this] { outcomes.push_back("timed out"); };
    awaitArrival("/slow");
    wait(2.9);
    EXPECT_THAT(outcomes, SizeIs(1));
    wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("done fine", "timed out"));
}

TEST_F(Web, EndsSilentlyWithItsOwnerAndFailsWithoutOne) {
    server.route("/", WebServer::Response::silence());
    auto owner = std::make_unique<Ui::Component>(scene());
    const WWWClient www = request(server.url() + "/slow", owner.get());
    www.Request();
    awaitArrival("/slow");
    // With its owner gone the request is dropped, and none of the three callbacks runs, even after
    // the time-out would have passed.
    owner.reset();
    EXPECT_EQ(Ui::HttpRequest::underWay(), 0);
    wait(10);
    EXPECT_THAT(outcomes, IsEmpty());

    // The same client without an owner fails at once, inside the call. The server still has a
    // single request, so nothing was sent.
    www.Request();
    EXPECT_THAT(outcomes, ElementsAre(StartsWith("fail")));
    EXPECT_THAT(server.requests(), SizeIs(1));
}

TEST_F(Web, AvatarsStayOnTheWebServiceAndFailuresKeepThePicture) {
    // Answers paths that begin with /@, which is where the second avatar must arrive.
    server.route("/@", {Ui::Picture::filled(4, 4, {}).encodePNG()});
    const Ui::Node avatar = scene().instantiate("Avatar");
    LoadImage::of(avatar).loadAvatar("/missing.png");
    finishWebRequests();
    EXPECT_EQ(avatar.get("picture").toString(), "Images/player/defaultAvatar");

    // Joined to the service's address without a slash, this text would turn what stands before the
    // @ into a user name and make elsewhere.invalid the host. With the slash it is an ordinary
    // path of the service.
    LoadImage::of(avatar).loadAvatar("@elsewhere.invalid/http.png");
    finishWebRequests();
    EXPECT_NE(avatar.get("picture").toString(), "Images/player/defaultAvatar");
}

TEST_F(Web, OnlyAnIntegerReplyChangesTheCoinBalance) {
    // The first case sets the balance to 42 and the others must leave it there. The 7 is an
    // integer, but its status of 500 makes it a failure.
    const std::pair<WebServer::Response, std::optional<int>> cases[]{{{"42"}, 42},
                                                                     {{"<html>"}, std::nullopt},
                                                                     {{""}, std::nullopt},
                                                                     {{"7", 500}, std::nullopt},
                                                                     {WebServer::Response::silence(), std::nullopt}};
    model.accountID = 77;
    for (const auto& [response, expected] : cases) {
        std::vector<std::optional<int>> told;
        server.route(Config::RELOAD_COINS_URL, response);
        model.refreshCoins([&](std::optional<int> balance) { told.push_back(balance); });
        // The silent response has status 0. Its request ends by time-out, so the clock must move
        // on instead.
        if (response.status != 0)
            finishWebRequests();
        // Runs past the time-out in the other cases as well, so a second call after the answer
        // would show in the list.
        wait(5.1);
        EXPECT_THAT(told, ElementsAre(expected)) << response.body;
        EXPECT_EQ(model.numCoins, 42);
    }
    EXPECT_EQ(server.requests()[0].body, "userID=77");
}

TEST_F(Web, ProblemReportsCarryTheTailOfTheTrace) {
    // The 20000 dots push the first words out of the part of the trace that a report carries.
    Utils::trace("too old" + std::string(20000, '.') + "recent");
    model.roomLog = "the room's log";
    model.reportProblem("stuck");
    finishWebRequests();
    EXPECT_THAT(server.requests(Config::SUGGEST_URL).at(0).field("msg"),
                AllOf(StartsWith("[VARLO PLEXA PROBLEM]stuck\n \n VERSION ["), Not(HasSubstr("too old")),
                      EndsWith("recent\n\n SERVER LOG:\nthe room's log")));
}

// A report names something that went wrong once in a session, so it must not be lost to a change of screen.
TEST_F(Web, AProblemReportUnderWayOutlivesTheScreenThatMadeIt) {
    std::promise<void> release;
    std::atomic<bool> arrived = false;
    // The server holds its lock while it answers, so the arrival is told by a flag.
    server.route(Config::SUGGEST_URL, [&arrived, answer = release.get_future().share()](const WebServer::Request&) {
        arrived = true;
        answer.wait();
        return WebServer::Response{"ok"};
    });
    open("InitScene");
    model.reportProblem("stuck");
    ASSERT_TRUE(waitForNetwork([&] { return arrived.load(); }));
    // The scene that made the report is replaced while the server still holds back its answer.
    open("SoloScene");
    EXPECT_EQ(Ui::HttpRequest::underWay(), 1);
    // Must come before the wait for the requests, which cannot finish while the handler is
    // blocked.
    release.set_value();
    finishWebRequests();
}

TEST_F(Web, EachExceptionOfTheMainThreadIsReportedOnce) {
    open("InitScene");
    // The second "boom" repeats one already reported, and the missing file is not reported at all,
    // so the three make one report.
    for (const char* text : {"boom", "boom", "Could not find file x"})
        stage().persistent().after(0, [text] { throw std::runtime_error(text); });
    // Joined before the frame that throws the others, so this fault is in the trace when the
    // report is made. Coming from another thread, it sends no report of its own.
    std::jthread([] { Platform::guarded([] { throw std::runtime_error("on a timer"); }); }).join();
    frame();
    finishWebRequests();

    ASSERT_THAT(server.requests(Config::SUGGEST_URL), SizeIs(1));
    const WebServer::Request report = server.requests()[0];
    EXPECT_EQ(report.field("game"), "tarvesko");
    EXPECT_THAT(report.field("msg"), AllOf(StartsWith("[VARLO EXCEPTION PLEXA]\n roomID:0\n BOARD:regular"),
                                           HasSubstr("EXCEPTION: boom"), HasSubstr("[ERROR][EXCEPTION] on a timer")));
    // All four exceptions are noted as faults, whether they led to a report or not.
    EXPECT_THAT(takeFaults(), SizeIs(4));
}

TEST(Email, AcceptsTheUsualFormsOnly) {
    // The last label must have more than one letter, and 25 are too many. A line break at the end
    // counts as part of the text. The two long cases must be refused without the time or stack
    // that a backtracking pattern can spend on such input.
    const std::pair<std::string, bool> cases[]{
        {"a@b.co", true},
        {"First.LAST+tag@Mail.Example.ORG", true},
        {"\"odd one\"@example.com", true},
        {"a@[10.0.0.1]", true},
        {"anna@bücher.example", true},
        {"", false},
        {"plain", false},
        {"a..b@example.com", false},
        {"a.@example.com", false},
        {"a@example", false},
        {"a@b.c", false},
        {"a@b.co\n", false},
        {"a@b." + std::string(25, 'c'), false},
        {"a@" + std::string(900, 'a') + "!", false},
        {std::string(1000000, 'a') + "@b.co", false},
    };
    // The message quotes 40 characters at most, since one of the texts is a million long.
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(RegexUtilities::IsValidEmail(text), valid) << text.substr(0, 40);
}

} // namespace
