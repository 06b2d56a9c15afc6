# Shared by ./run, ./run-tests and .ci/run, which source it from the repository's root.

install_missing_packages() {
    local package missing=() elevate=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -v -e '^#' -e '^$' packages.txt)
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || elevate=(sudo)
    echo "Installing ${missing[*]}"
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 strict=OFF
    shift
    [[ ${CI:-} == true ]] && strict=ON
    cmake --preset "$preset" --log-level=WARNING -DPARVELO_WARNINGS_AS_ERRORS=$strict
    cmake --build "build/$preset" --parallel "$(nproc)" --target "${@:-all}"
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
