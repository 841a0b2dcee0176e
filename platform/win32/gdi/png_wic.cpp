#include "platform/win32/gdi/png_wic.h"

#include "platform/win32/windows_api.h"
// after windows.h
#include <wincodec.h>

#include <vector>

#include "platform/win32/os/wide_text.h"

namespace {

// Releases a COM interface at the end of its scope.
template <typename T>
struct ComRef {
    T* p = nullptr;
    ~ComRef() {
        if (p != nullptr) {
            p->Release();
        }
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

}  // namespace

bool WritePngWic(const uint32_t* pixels, int32_t width, int32_t height, const std::string& path,
                 std::optional<Colorref> transparentKey, std::string& error) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool uninit = SUCCEEDED(init);
    bool ok = false;
    {
        std::vector<uint8_t> bgra(static_cast<size_t>(width) * height * 4);
        for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
            const uint32_t p = pixels[i];
            const uint8_t r = static_cast<uint8_t>(p >> 16);
            const uint8_t g = static_cast<uint8_t>(p >> 8);
            const uint8_t b = static_cast<uint8_t>(p);
            bgra[i * 4] = b;
            bgra[i * 4 + 1] = g;
            bgra[i * 4 + 2] = r;
            bgra[i * 4 + 3] = (transparentKey && Rgb(r, g, b) == *transparentKey) ? 0 : 255;
        }
        ComRef<IWICImagingFactory> factory;
        ComRef<IWICStream> stream;
        ComRef<IWICBitmapEncoder> encoder;
        ComRef<IWICBitmapFrameEncode> frame;
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        const std::wstring file = WideOfUtf8(path);
        HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
        if (SUCCEEDED(hr)) {
            hr = factory->CreateStream(&stream);
        }
        if (SUCCEEDED(hr)) {
            hr = stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE);
            if (FAILED(hr)) {
                error = "cannot create the file";
            }
        }
        if (SUCCEEDED(hr)) {
            hr = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder);
        }
        if (SUCCEEDED(hr)) {
            hr = encoder->Initialize(stream.p, WICBitmapEncoderNoCache);
        }
        if (SUCCEEDED(hr)) {
            hr = encoder->CreateNewFrame(&frame, nullptr);
        }
        if (SUCCEEDED(hr)) {
            hr = frame->Initialize(nullptr);
        }
        if (SUCCEEDED(hr)) {
            hr = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height));
        }
        if (SUCCEEDED(hr)) {
            hr = frame->SetPixelFormat(&format);
        }
        if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) {
            hr = E_FAIL;
        }
        if (SUCCEEDED(hr)) {
            hr = frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                                    static_cast<UINT>(bgra.size()), bgra.data());
        }
        if (SUCCEEDED(hr)) {
            hr = frame->Commit();
        }
        if (SUCCEEDED(hr)) {
            hr = encoder->Commit();
        }
        ok = SUCCEEDED(hr);
        if (!ok && error.empty()) {
            error = "PNG encoding failed";
        }
    }
    if (uninit) {
        CoUninitialize();
    }
    return ok;
}
