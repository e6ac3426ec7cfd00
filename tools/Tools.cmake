# The engine demo finds its pictures in the project's data folder.
if(TARGET engine-demo)
  target_compile_definitions(engine-demo PRIVATE VELMORA_SOURCE_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
endif()
