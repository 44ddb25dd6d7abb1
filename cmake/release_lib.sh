# Sourced by the release script and its test: what the tree at $1 releases.

# The one version, project()'s in CMakeLists.txt.
project_version() {
  sed -n 's/^project(longdiv VERSION \([0-9.]*\).*/\1/p' "$1/CMakeLists.txt"
}

# NEWS.md's newest section as "VERSION DATE", as the build reads it.
newest_news() {
  cmake -DNEWS="$1/NEWS.md" -P "$1/cmake/news_heading.cmake"
}
