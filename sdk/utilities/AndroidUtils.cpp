/*
 * Reaches Java objects through the platform bridge, looking up classes and methods by name.
 * GetProp goes through the plugin that NativeUtilities fetches, while the map is built straight
 * from Java's own classes.
 */
#include "sdk/utilities/AndroidUtils.h"

namespace Karvo::AndroidUtils {

using namespace ::Platform;

// Asks Java for the instance on each call and keeps no copy. A renamed class or method on the Java
// side would show only at run time, as the names here are plain strings.
JavaObject NativeUtilities() {
    return JavaClass("com.zelkor.sdk.Utils").CallStatic<JavaObject>("instance");
}

namespace {

/// The Java class that carries each kind of value; none for those that are left out.
constexpr std::array<const char*, std::variant_size_v<ParameterValue>> Boxes{nullptr,
                                                                             "java.lang.Boolean",
                                                                             "java.lang.Integer",
                                                                             "java.lang.Long",
                                                                             "java.lang.Float",
                                                                             "java.lang.Double",
                                                                             "java.lang.String",
                                                                             nullptr,
                                                                             nullptr};

}  // namespace

JavaObject CreateJavaMapFromDictionary(const Parameters& map) {
    JavaObject javaMap = JavaClass("java.util.HashMap").New();
    for (const auto& [key, value] : map) {
        // The position of the held type within ParameterValue picks the class, so Boxes must
        // follow the order of its alternatives. Index 4 gives java.lang.Float, and a null entry
        // skips the key altogether.
        if (const char* box = Boxes[value.index()]) {
            javaMap.Call("put", key, std::visit([&](const auto& typed) { return JavaClass(box).New(typed); }, value));
        }
    }
    return javaMap;
}

std::string GetProp(const std::string& name) {
    return NativeUtilities().Call<std::string>("GetAndroidSystemProperty", name);
}

}  // namespace Karvo::AndroidUtils
