/*
 * Exercises the bridge between native code and Java in both directions without a phone. Calls
 * outward go through JavaClass and JavaObject to a JavaMachine whose classes are made of lambdas,
 * or to nothing at all when none is plugged in. Messages inward go through SendToReceiver, which
 * finds a scene object and its method by name and delivers in a later frame.
 */
#include "engine/core/MainThread.h"
#include "platform/java/Android.h"
#include "tests/support/EngineTest.h"

namespace Platform {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Receiver final : Component {
    // SendToReceiver knows the method only by this string, so it must match the name that the test
    // sends.
    static void Describe(TypeBuilder<Receiver>& type) { type.Method("Hear", &Receiver::Hear); }
    // Puts a marker in place of the text when it runs off the main thread, so one comparison of
    // the list checks both content and thread.
    void Hear(const std::string& text) { heard.push_back(MainThread::IsCurrent() ? text : "on another thread"); }
    std::vector<std::string> heard;
};

using JavaBridge = EngineTest;

TEST_F(JavaBridge, CallsChooseTheirOverloadByTypeAndFaultsNameTheMember) {
    const auto java = std::make_shared<JavaMachine>();
    java->DefineClass("a.Plugin")
        .Define("kind", [](int) { return "int"; })
        .Define("kind", [](const std::string&) { return "text"; })
        .Define("nothing", [] { return JavaObject(); });
    // Kept in a local so that it lives through all the calls below.
    const auto connection = JavaMachine::Plug(java);

    const JavaClass plugin("a.Plugin");
    EXPECT_EQ(plugin.CallStatic<std::string>("kind", 1), "int");
    // The literal arrives as a character pointer and still has to pick the std::string overload.
    EXPECT_EQ(plugin.CallStatic<std::string>("kind", "1"), "text");

    // Each call is wrapped in a function because ThrowsMessage has to invoke it itself. A float
    // does not pass for the int overload, and a text result does not pass for an int. A call on a
    // null object has no class to name, so only the method is expected.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[] { JavaClass("a.Missing"); }, "a.Missing"},
        {[&] { plugin.CallStatic("missing"); }, "a.Plugin.missing"},
        {[&] { plugin.CallStatic("kind", 1.f); }, "a.Plugin.kind"},
        {[&] { plugin.CallStatic<int>("kind", 1); }, "a.Plugin.kind"},
        {[&] { plugin.GetStatic<int>("field"); }, "a.Plugin.field"},
        {[&] { plugin.CallStatic<JavaObject>("nothing").Call("size"); }, "size"},
    };
    for (const auto& [call, name] : faults) EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(name)));
}

TEST_F(JavaBridge, WithoutAPhoneEveryCallIsSilent) {
    // With no machine plugged in, even a chain through a returned object ends in a default value
    // and does not throw.
    EXPECT_EQ(JavaClass("any.Class").CallStatic<JavaObject>("getInstance").Call<int>("size"), 0);
    EXPECT_FALSE(Android::HasLaunchIntent("com.example.app"));
}

TEST_F(JavaBridge, AMessageFromAnyThreadReachesItsReceiverInALaterFrame) {
    auto& receiver = SceneObject::Create("Inbox").Add<Receiver>();
    SendToReceiver("Inbox", "Hear", "first");
    // The join at once makes the order certain: "second" is sent only after "first".
    std::jthread([] { SendToReceiver("Inbox", "Hear", "second"); }).join();
    SendToReceiver("Nobody", "Hear", "lost");
    // Nothing has arrived yet, not even the message sent from this thread.
    EXPECT_THAT(receiver.heard, ElementsAre());
    RunFrames();
    EXPECT_THAT(receiver.heard, ElementsAre("first", "second"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Nobody")));
}

}  // namespace
}  // namespace Platform
