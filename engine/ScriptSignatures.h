#pragma once
// The function signatures scripts can call, one line each: the method proxy's name suffix, the
// letters of its Lua proxy table "__methodproxy<letters>" (the result, then the arguments: b bool,
// n float, s string, v none) and the C++ function type. ScriptManager declares and defines its
// FunctionAdd overloads, its trampolines and its proxy table from this one list.

#define VELMORA_SCRIPT_SIGNATURES(X)                                                                         \
    X(B, "b", bool())                                                                                        \
    X(BS, "bs", bool(const char*))                                                                           \
    X(N, "n", float())                                                                                       \
    X(NN, "nn", float(float))                                                                                \
    X(NS, "ns", float(const char*))                                                                          \
    X(NSS, "nss", float(const char*, const char*))                                                           \
    X(NSSS, "nsss", float(const char*, const char*, const char*))                                            \
    X(NSSN, "nssn", float(const char*, const char*, float))                                                  \
    X(NSNN, "nsnn", float(const char*, float, float))                                                        \
    X(V, "v", void())                                                                                        \
    X(VN, "vn", void(float))                                                                                 \
    X(VNN, "vnn", void(float, float))                                                                        \
    X(VNNN, "vnnn", void(float, float, float))                                                               \
    X(VNNNN, "vnnnn", void(float, float, float, float))                                                      \
    X(VNB, "vnb", void(float, bool))                                                                         \
    X(VS, "vs", void(const char*))                                                                           \
    X(VSS, "vss", void(const char*, const char*))                                                            \
    X(VSSS, "vsss", void(const char*, const char*, const char*))                                             \
    X(VSN, "vsn", void(const char*, float))                                                                  \
    X(VSNN, "vsnn", void(const char*, float, float))                                                         \
    X(VSNNN, "vsnnn", void(const char*, float, float, float))                                                \
    X(VSSN, "vssn", void(const char*, const char*, float))                                                   \
    X(VSNNNN, "vsnnnn", void(const char*, float, float, float, float))                                       \
    X(VSB, "vsb", void(const char*, bool))                                                                   \
    X(VB, "vb", void(bool))                                                                                  \
    X(VNNS, "vnns", void(float, float, const char*))                                                         \
    X(NNNS, "nnns", float(float, float, const char*))                                                        \
    X(S, "s", const char*())                                                                                 \
    X(SN, "sn", const char*(float))                                                                          \
    X(SS, "ss", const char*(const char*))

namespace Velmora
{
// A pointer to a function of the signature (a function type as written in the list).
template <typename Signature>
using ScriptFunction = Signature*;
} // namespace Velmora
