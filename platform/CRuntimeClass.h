#pragma once

class CCmdTarget;

// A class the framework creates by itself (document, frame, view): its name and a factory.
// For a view, initialUpdate runs its OnInitialUpdate once it stands in its frame.
struct CRuntimeClass {
    const char* m_lpszClassName;
    CCmdTarget* (*m_pfnCreateObject)();
    void (*m_pfnInitialUpdate)(CCmdTarget* object);
};

template <class T>
constexpr CRuntimeClass MakeRuntimeClass(const char* name)
{
    CRuntimeClass runtimeClass{name, []() -> CCmdTarget* { return new T; }, nullptr};
    if constexpr (requires(T& object) { object.OnInitialUpdate(); })
        runtimeClass.m_pfnInitialUpdate = [](CCmdTarget* object) { static_cast<T*>(object)->OnInitialUpdate(); };
    return runtimeClass;
}
