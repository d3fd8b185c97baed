// A control's accessible object: the system's standard object for the window, asked for all but
// the name, description and role the dialog gives; the libraries behind it looked up on first use.
// First: the interface IDs of the headers below defined in this file, as mingw-w64's import
// libraries hold no IID_IAccessible of the right value.
#include <initguid.h>

#include "accessible.h"

#include <utility>

namespace vitkor {
namespace {

// The functions of the accessibility libraries that the answers call, found once per process.
struct AccessibilityLibraries {
  decltype(&CoInitializeEx) coInitializeEx = nullptr;
  decltype(&CoUninitialize) coUninitialize = nullptr;
  decltype(&SysAllocString) sysAllocString = nullptr;
  decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&LresultFromObject) lresultFromObject = nullptr;

  bool Found() const {
    return coInitializeEx != nullptr && coUninitialize != nullptr && sysAllocString != nullptr &&
           createStdAccessibleObject != nullptr && lresultFromObject != nullptr;
  }
};

template <typename Function>
void Find(HMODULE library, const char* name, Function& function) {
  if (library != nullptr) {
    // Through void (*)(), which converts to any function pointer without a warning.
    function =
        reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
  }
}

// Loaded on the first call and kept to the end of the process; from the system folder only, never
// a file of the same name beside the program.
const AccessibilityLibraries& Libraries() {
  static const AccessibilityLibraries libraries = [] {
    AccessibilityLibraries found;
    const auto load = [](const wchar_t* name) {
      return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    };
    const HMODULE ole32 = load(L"ole32.dll");
    const HMODULE oleaut32 = load(L"oleaut32.dll");
    const HMODULE oleacc = load(L"oleacc.dll");
    Find(ole32, "CoInitializeEx", found.coInitializeEx);
    Find(ole32, "CoUninitialize", found.coUninitialize);
    Find(oleaut32, "SysAllocString", found.sysAllocString);
    Find(oleacc, "CreateStdAccessibleObject", found.createStdAccessibleObject);
    Find(oleacc, "LresultFromObject", found.lresultFromObject);
    return found;
  }();
  return libraries;
}

class DescribedAccessible final : public IAccessible {
 public:
  DescribedAccessible(IAccessible* standard, AccessibleTexts texts)
      : m_standard(standard), m_texts(std::move(texts)) {}
  ~DescribedAccessible() { m_standard->Release(); }
  DescribedAccessible(const DescribedAccessible&) = delete;
  DescribedAccessible& operator=(const DescribedAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --m_references;
    if (left == 0) {
      delete this;
    }
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return m_standard->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return m_standard->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return m_standard->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return m_standard->Invoke(id, iid, locale, flags, parameters, result, exception, argument);
  }

  // IAccessible: the three the dialog gives, for the control itself.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, m_texts.name, name, &IAccessible::get_accName);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Text(child, m_texts.description, description, &IAccessible::get_accDescription);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (m_texts.role == 0 || !IsSelf(child) || role == nullptr) {
      return m_standard->get_accRole(child, role);
    }
    role->vt = VT_I4;
    role->lVal = m_texts.role;
    return S_OK;
  }

  // IAccessible: the rest as the system answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return m_standard->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return m_standard->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
    return m_standard->get_accChild(child, dispatch);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Text(child, m_texts.value, value, &IAccessible::get_accValue);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const HRESULT standard = m_standard->get_accState(child, state);
    if (!m_texts.state || !IsSelf(child) || state == nullptr) {
      return standard;
    }
    const LONG own = SUCCEEDED(standard) && state->vt == VT_I4 ? state->lVal : 0;
    state->vt = VT_I4;
    state->lVal = own | m_texts.state();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return m_standard->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return m_standard->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return m_standard->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return m_standard->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return m_standard->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return m_standard->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return m_standard->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return m_standard->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return m_standard->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    return m_standard->accHitTest(x, y, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return m_standard->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return m_standard->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return m_standard->put_accValue(child, value);
  }

 private:
  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }

  HRESULT Text(VARIANT child, const std::function<std::wstring()>& given, BSTR* text,
               HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*)) {
    if (text == nullptr) {
      return E_POINTER;
    }
    if (given && IsSelf(child)) {
      if (const std::wstring value = given(); !value.empty()) {
        *text = Libraries().sysAllocString(value.c_str());
        return *text != nullptr ? S_OK : E_OUTOFMEMORY;
      }
    }
    return (m_standard->*standard)(child, text);
  }

  IAccessible* m_standard;
  AccessibleTexts m_texts;
  ULONG m_references = 1;
};

}  // namespace

LRESULT AccessibleAnswers::Answer(HWND window, WPARAM wParam, LPARAM objectId,
                                  AccessibleTexts texts) {
  if (static_cast<LONG>(objectId) != OBJID_CLIENT) {
    return 0;
  }
  const AccessibilityLibraries& libraries = Libraries();
  if (!libraries.Found()) {
    return 0;
  }
  if (!m_comStarted) {
    // The object handed out is marshalled through COM, in the dialog thread's apartment.
    m_comStarted = SUCCEEDED(libraries.coInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  }
  IAccessible* standard = nullptr;
  if (FAILED(libraries.createStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                 reinterpret_cast<void**>(&standard)))) {
    return 0;
  }
  auto* described = new DescribedAccessible(standard, std::move(texts));
  const LRESULT result = libraries.lresultFromObject(IID_IAccessible, wParam, described);
  described->Release();  // the result holds its own reference
  return result;
}

void AccessibleAnswers::End() {
  if (m_comStarted) {
    Libraries().coUninitialize();
    m_comStarted = false;
  }
}

}  // namespace vitkor
