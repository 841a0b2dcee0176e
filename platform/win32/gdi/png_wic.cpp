/*
 * Encodes an image as PNG in memory and then hands the finished bytes to ReplaceFileContents, so
 * an encoding failure does not touch the target file. The pixels are first expanded to four bytes
 * each, with alpha taken from the transparent key. The WIC objects are then set up in a fixed
 * order, with one HRESULT carried through: after the first failure the later steps are skipped.
 * COM is initialized for the call and closed only after the interfaces are released.
 */
#include "platform/win32/gdi/png_wic.h"

#include "platform/win32/windows_api.h"
// after windows.h
#include <wincodec.h>

#include <vector>

#include "host/file_replace.h"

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
    // For out parameters. It does not release a pointer already held, so each reference must be
    // filled only once.
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

}  // namespace

bool WritePngWic(const uint32_t* pixels, int32_t width, int32_t height, const std::string& path,
                 std::optional<Colorref> transparentKey, std::string& error) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // S_FALSE, for a thread already initialized the same way, is also a success and needs its own
    // CoUninitialize. A failure, such as a thread in another threading mode, must not be balanced,
    // or it would undo someone else's initialization.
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
            // Alpha is all or nothing. With the key Rgb(255, 0, 255), the pixel 0x00FF00FF becomes
            // the bytes 255, 0, 255, 0, while 0x00123456 becomes 0x56, 0x34, 0x12, 255. The colour
            // bytes stay even where the pixel is transparent.
            bgra[i * 4 + 3] = (transparentKey && Rgb(r, g, b) == *transparentKey) ? 0 : 255;
        }
        ComRef<IWICImagingFactory> factory;
        ComRef<IStream> memory;
        ComRef<IWICStream> stream;
        ComRef<IWICBitmapEncoder> encoder;
        ComRef<IWICBitmapFrameEncode> frame;
        WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
        HRESULT hr = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
        if (SUCCEEDED(hr)) {
            hr = factory->CreateStream(&stream);
        }
        // Encoded in memory first; the file is then replaced whole.
        if (SUCCEEDED(hr)) {
            // TRUE makes the stream own its memory block and free it on the last release, so the
            // handle fetched below is only borrowed.
            hr = CreateStreamOnHGlobal(nullptr, TRUE, &memory);
        }
        if (SUCCEEDED(hr)) {
            hr = stream->InitializeFromIStream(memory.p);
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
        // SetPixelFormat writes back the format the encoder will really use. With a different one,
        // WritePixels would misread the BGRA bytes.
        if (SUCCEEDED(hr) && !IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) {
            hr = E_FAIL;
        }
        if (SUCCEEDED(hr)) {
            hr = frame->WritePixels(static_cast<UINT>(height), static_cast<UINT>(width) * 4,
                                    static_cast<UINT>(bgra.size()), bgra.data());
        }
        if (SUCCEEDED(hr)) {
            // The frame must be committed before the encoder, whose commit completes the PNG in
            // the stream.
            hr = frame->Commit();
        }
        if (SUCCEEDED(hr)) {
            hr = encoder->Commit();
        }
        std::vector<uint8_t> bytes;
        STATSTG info{};
        if (SUCCEEDED(hr)) {
            // The memory block can be larger than what was written, so the length comes from the
            // stream and not from the block.
            hr = memory->Stat(&info, STATFLAG_NONAME);
        }
        HGLOBAL global = nullptr;
        if (SUCCEEDED(hr)) {
            hr = GetHGlobalFromStream(memory.p, &global);
        }
        if (SUCCEEDED(hr)) {
            const auto* data = static_cast<const uint8_t*>(GlobalLock(global));
            if (data == nullptr) {
                hr = E_FAIL;
            } else {
                // Copied while the block is locked; the data pointer is not valid after the
                // unlock.
                bytes.assign(data, data + info.cbSize.QuadPart);
                GlobalUnlock(global);
            }
        }
        if (FAILED(hr)) {
            error = "PNG encoding failed";
        } else {
            ok = ReplaceFileContents(path, bytes, &error);
        }
    }
    // The inner block has ended, so its interfaces are already released, as they must be before
    // COM closes.
    if (uninit) {
        CoUninitialize();
    }
    return ok;
}
