#ifndef CRYPTSERVICE_H
#define CRYPTSERVICE_H

class CryptProcessInterface;

// Holds the crypt process of the log file's crypt type.
class CryptService
{
public:
    enum CryptType : int {
        NoCrypt = 0,  // plain text lines
        XorCrypt = 1  // lines scrambled with the log password, as length-prefixed records
    };

    CryptService();
    ~CryptService();
    CryptService(const CryptService &) = delete;
    CryptService &operator=(const CryptService &) = delete;

    // Type 1 selects XOR scrambling; every other value selects none (type 0).
    void setCryptType(CryptType type);
    CryptType cryptType() const;
    CryptProcessInterface *cryptProcess() const;

private:
    CryptProcessInterface *m_CryptProcess;
    CryptType m_CryptType;
};

#endif
