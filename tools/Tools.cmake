# The sound encoder resamples with libsamplerate.
pkg_check_modules(SAMPLERATE REQUIRED IMPORTED_TARGET samplerate)
target_link_libraries(sndenc PRIVATE PkgConfig::SAMPLERATE PkgConfig::OPUS)
