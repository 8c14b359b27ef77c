/*
 * Opens a plugin library with dlopen, keeps the handle for the object's lifetime and looks up the
 * host's entry points by their exported names.
 */
#include "plugin_library.h"

#include <dlfcn.h>

namespace testhost {

namespace {

template <typename Fn>
Fn Lookup(const PluginLibrary& library, const char* name)
{
    return reinterpret_cast<Fn>(library.Symbol(name));
}

}  // namespace

PluginLibrary::PluginLibrary(const std::string& path)
{
    // RTLD_LOCAL keeps the plugin's names out of the process; closing the
    // library again gives the next load fresh statics.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* message = dlerror();
        // dlerror can give null, so a fixed text stands in; the export pointers then stay null.
        error_ = message ? message : "dlopen failed";
        return;
    }
    giveFnptrsToDll = Lookup<GiveFnptrsToDllFn>(*this, "GiveFnptrsToDll");
    metaQuery = Lookup<META_QUERY_FN>(*this, "Meta_Query");
    metaAttach = Lookup<META_ATTACH_FN>(*this, "Meta_Attach");
    metaDetach = Lookup<META_DETACH_FN>(*this, "Meta_Detach");
    getEntityApi2 = Lookup<GETENTITYAPI2_FN>(*this, "GetEntityAPI2");
    getEngineFunctions = Lookup<GET_ENGINE_FUNCTIONS_FN>(*this, "GetEngineFunctions");
}

PluginLibrary::~PluginLibrary()
{
    if (handle_ != nullptr)
        dlclose(handle_);
}

void* PluginLibrary::Symbol(const char* name) const
{
    // A library that failed to open answers null for every name, the same as for a missing export.
    return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace testhost
