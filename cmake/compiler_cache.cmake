# Compiling through ccache, when it is installed: a tree or a clone that compiles a source
# with the same flags as one before takes the object from the cache. Paths under the source
# tree are made relative in what ccache hashes (base_dir), and the folder the compiler runs in
# is left out (hash_dir), so a clone at another path hits too; the precompiled header of the
# tests is taken as it is (sloppiness). No compile flag holds an absolute path. A miss costs
# only the compile: the headers a source reads are taken from the compiler's own list of them
# (depend mode), not from a run of the preprocessor.
option(QLM_CCACHE "Compile through ccache when it is installed" ON)
find_program(QLM_CCACHE_PROGRAM ccache)
if(QLM_CCACHE AND QLM_CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${QLM_CCACHE_PROGRAM})
endif()
