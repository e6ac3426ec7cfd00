# libpng is the yardstick of the picture benchmark; the engine itself does not link it.
find_package(PNG REQUIRED)
if(TARGET PNGBench)
  target_link_libraries(PNGBench PRIVATE PNG::PNG)
endif()
# The text document benchmark lays out in the shipped demo font.
if(TARGET TextDocumentBench)
  target_compile_definitions(TextDocumentBench PRIVATE VELMORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
