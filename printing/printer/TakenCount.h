#pragma once

namespace selvane::printing {

// How much of what was written on a connection its server has taken, as the system's count of what it holds
// unsent tells it: what was written less what is still unsent. Writing alone never counts as taken, however
// much the socket's buffers hold, nor does a look after more was written than the server took; only the
// server's taking does. On a local socket the system counts the memory its unsent bytes take, never less
// than their number, so that the count is short of what was taken and grows only as the server reads.
class TakenCount {
public:
    // `unsent`: what the connection holds unsent before the first write; -1 when the system does not say.
    explicit TakenCount(long long unsent);
    // `bytes` more were written on the connection.
    void Wrote(long long bytes);
    // Given what the connection holds unsent now (-1 when the system does not say): true when the server has
    // taken more than at any look before.
    bool TookMore(long long unsent);

private:
    long long written_ = 0;
    long long taken_ = 0; // the most the server was seen to have taken
};

} // namespace selvane::printing
